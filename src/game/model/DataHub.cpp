#include "game/model/DataHub.h"

#include "engine/core/ServiceSlot.h"
#include "engine/platform/Log.h"
#include "game/model/GameInfo.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerInfo.h"
#include "game/model/PlayerModel.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/RedPointTree.h"

namespace seatwise {
namespace {

// The hub for code that runs without an owner; never dropped, like the process it serves.
DataHub& Unowned() {
    static DataHub* hub = [] {
        engine::LogWarning("the data hub is used with no run owning it; it lives for the process");
        auto* made = new DataHub();
        engine::ServiceSlot<DataHub>::Release(made);
        return made;
    }();
    return *hub;
}

} // namespace

DataHub::DataHub() {
    engine::ServiceSlot<DataHub>::Claim(this);
}

DataHub::~DataHub() {
    DropModels();
    // What the models did not take back from the bus belongs to this run too.
    EvtDispatcher::RemoveAllListener();
    RedPoints.reset();
    engine::ServiceSlot<DataHub>::Release(this);
}

DataHub& DataHub::Current() {
    if (DataHub* hub = engine::ServiceSlot<DataHub>::Get()) return *hub;
    return Unowned();
}

void DataHub::DropModels() {
    // Models first: they unsubscribe from the bus and refer to the records.
    Player.reset();
    Game.reset();
    playerData.reset();
    gameData.reset();
    m_data.reset();
    Config.reset();
}

} // namespace seatwise
