/*
 * Converts between UTC microseconds and the stored tick form, one microsecond being ten ticks. The
 * flag bit makes every stored value nonzero, leaving 0 free for "never".
 */
#include "game/model/DateBinary.h"

#include "engine/platform/Clock.h"

namespace seatwise {

std::int64_t DateBinary::Now(const engine::Clock& clock) {
    return FromUtcMicros(clock.NowUtcMicros());
}

std::int64_t DateBinary::FromUtcMicros(std::int64_t utcMicros) {
    std::int64_t ticks = kTicksAt1970 + utcMicros * 10;
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    // Bit 63 is the sign bit, so stored values are negative; 1 microsecond becomes tick
    // 621355968000000010 plus the flag, and ToUtcMicros returns 1 again.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalFlag);
}

std::optional<std::int64_t> DateBinary::ToUtcMicros(std::int64_t stored) {
    if (stored == 0) return std::nullopt;
    // The top two bits carry the kind; the ticks are the rest.
    const auto ticks =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & ~(std::uint64_t{3} << 62));
    if (ticks > kMaxTicks) return std::nullopt;
    return (ticks - kTicksAt1970) / 10;
}

std::optional<std::int64_t> DateBinary::ToLocalMicros(std::int64_t stored, const engine::Clock& clock) {
    auto utc = ToUtcMicros(stored);
    if (!utc) return std::nullopt;
    return *utc + clock.UtcOffsetSeconds() * 1'000'000;
}

} // namespace seatwise
