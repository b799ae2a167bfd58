/*
 * Gathers the game and player records from DataContral into one JSON object and renders it as
 * text; a record that does not exist becomes an empty object, so both keys are present.
 */
#include "game/model/SavedRecords.h"

#include "game/model/DataContral.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayerInfo.h"

namespace seatwise {

SaveJson SavedRecordsJson() {
    SaveJson out = SaveJson::object();
    out["GameInfo"] = DataContral::gameData() ? DataContral::gameData()->ToJson() : SaveJson::object();
    out["PlayerInfo"] = DataContral::playerData() ? DataContral::playerData()->ToJson() : SaveJson::object();
    return out;
}

std::string SavedRecordsText() {
    return SavedRecordsJson().dump(2, ' ', false, SaveJson::error_handler_t::replace);
}

} // namespace seatwise
