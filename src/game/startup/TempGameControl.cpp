/*
 * Passes the map found in the scene and the current level to AdoptMap, once both are known to
 * exist.
 */
#include "game/startup/TempGameControl.h"

#include "engine/core/App.h"
#include "engine/platform/Log.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/puzzle/BaseMap.h"

namespace seatwise {

void TempGameControl::InitMap() {
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    engine::App* app = engine::App::Current();
    BaseMap* map = app ? app->Scenes().FindObjectOfType<BaseMap>() : nullptr;
    // The message names one cause: with both level and map missing, only the level is reported.
    if (!level || !map) {
        engine::LogError("TempGameControl: {}; the level cannot be played",
                         level ? "the scene has no map" : "no current level to play");
        return;
    }
    AdoptMap(*map, *level);
}

} // namespace seatwise
