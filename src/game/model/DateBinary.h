#pragma once
// The date form kept in the calendar record: the moment converted to UTC,
// counted in 100-ns ticks since 0001-01-01 00:00:00, with bit 63 set to mark
// it as a local time. Reading it back gives local time with the device's
// current offset. 0 means "never".
#include <cstdint>
#include <optional>

namespace engine {
class Clock;
}

namespace seatwise {

class DateBinary {
public:
    static constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
    static constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    // The clock's present moment in the stored form.
    static std::int64_t Now(const engine::Clock& clock);
    static std::int64_t FromUtcMicros(std::int64_t utcMicros);
    // UTC microseconds since 1970 of a stored value; nullopt for 0 ("never") or a value out of range.
    static std::optional<std::int64_t> ToUtcMicros(std::int64_t stored);
    // Local civil microseconds since 1970 (engine::LocalDateTime's scale), using the clock's current offset.
    static std::optional<std::int64_t> ToLocalMicros(std::int64_t stored, const engine::Clock& clock);
};

} // namespace seatwise
