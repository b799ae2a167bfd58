#pragma once
// A calendar day of the local clock as one number (days since 1970-01-01, from
// 1), for the once-a-day offers that keep the day they were last taken in a
// player counter: 0 there means never.
#include <cstdint>

namespace seatwise {

class DayStamp {
public:
    // Today by the game's clock.
    static std::int32_t Today();
    // The day of a local time given in microseconds since the civil epoch.
    static std::int32_t Of(std::int64_t localMicros);
};

} // namespace seatwise
