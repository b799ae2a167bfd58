/*
 * Reading and writing both go through the one Fields list, so a saved key and its member stay
 * paired in either direction.
 */
#include "game/model/GameInfo.h"

#include "game/model/SaveReader.h"
#include "game/model/SaveWriter.h"

namespace seatwise {

void GameInfo::ReadFields(SaveReader& reader) {
    Fields(*this, reader);
}

void GameInfo::WriteFields(SaveWriter& writer) const {
    Fields(*this, writer);
}

void GameInfo::InitDefault() {
    GameDays = 0;
    LastDayData = 0;
    OfflineTime = 0;
}

} // namespace seatwise
