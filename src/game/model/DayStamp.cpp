/*
 * Numbers the days of the local clock by rounding down to whole days and adding one.
 */
#include "game/model/DayStamp.h"

#include "engine/platform/Clock.h"
#include "game/model/DataContral.h"

namespace seatwise {

std::int32_t DayStamp::Today() {
    return Of(DataContral::Clock().NowLocalMicros());
}

std::int32_t DayStamp::Of(std::int64_t localMicros) {
    constexpr std::int64_t kDay = 86'400'000'000;
    std::int64_t day = localMicros / kDay;
    if (localMicros % kDay < 0) --day; // before 1970: days count down, not towards zero
    // Local microsecond 0 gives 1, and 86'400'000'000 gives 2.
    return static_cast<std::int32_t>(day + 1);
}

} // namespace seatwise
