/*
 * Loads and saves the weekly record through one shared Fields list; the default state has empty
 * lists and zero stars.
 */
#include "game/model/WeekTaskInfo.h"

#include "game/model/SaveReader.h"
#include "game/model/SaveWriter.h"

namespace seatwise {

void WeekTaskInfo::ReadFields(SaveReader& reader) {
    Fields(*this, reader);
}

void WeekTaskInfo::WriteFields(SaveWriter& writer) const {
    Fields(*this, writer);
}

void WeekTaskInfo::InitDefault() {
    TaskProgress.clear();
    TaskState.clear();
    TaskID.clear();
    StartNum = 0;
}

} // namespace seatwise
