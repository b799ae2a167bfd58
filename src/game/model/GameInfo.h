#pragma once
// The calendar record: how many days the game was started on, when it was last
// started and when it was last seen running (dates in the DateBinary form).
#include "game/model/BaseSaveInfo.h"

#include <cstdint>

namespace seatwise {

class GameInfo : public BaseSaveInfo {
public:
    std::int32_t GameDays = 0;
    std::int64_t LastDayData = 0; // 0 = never
    std::int64_t OfflineTime = 0; // 0 = never

    void InitDefault() override;
    const char* TypeName() const override { return "GameInfo"; }
    void ReadFields(SaveReader& reader) override;
    void WriteFields(SaveWriter& writer) const override;

    template <typename Self, typename V> static void Fields(Self& s, V& v) {
        v("GameDays", s.GameDays);
        v("LastDayData", s.LastDayData);
        v("OfflineTime", s.OfflineTime);
    }
};

} // namespace seatwise
