#pragma once
// Saved weekly tasks: per slot the progress, the claimed flag and the task id;
// the stars collected this week.
#include "game/model/BaseSaveInfo.h"

#include <cstdint>
#include <vector>

namespace seatwise {

class WeekTaskInfo : public BaseSaveInfo {
public:
    std::vector<std::int32_t> TaskProgress;
    std::vector<bool> TaskState;
    std::vector<std::int32_t> TaskID;
    std::int32_t StartNum = 0;

    void InitDefault() override;
    const char* TypeName() const override { return "WeekTaskInfo"; }
    void ReadFields(SaveReader& reader) override;
    void WriteFields(SaveWriter& writer) const override;

    template <typename Self, typename V> static void Fields(Self& s, V& v) {
        v("TaskProgress", s.TaskProgress);
        v("TaskState", s.TaskState);
        v("TaskID", s.TaskID);
        v("StartNum", s.StartNum);
    }
};

} // namespace seatwise
