#pragma once
// The device's local clock. Normally it reads the system time; tests and
// --now fix its starting moment, after which it advances only by what the
// frame loop feeds it (real time in a window, stepped time headless), so a
// fixed run is reproducible.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A civil date and time as shown on the device's clock.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int microsecond = 0;

    // Parses "YYYY-MM-DDTHH:MM:SS" (optionally with ".ffffff"); nullopt if malformed or out of range.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    std::string ToString() const;
    // Microseconds since 1970-01-01 00:00:00 of the same civil calendar (no time zone).
    std::int64_t ToCivilMicros() const;
    static LocalDateTime FromCivilMicros(std::int64_t micros);
    // ISO weekday: Monday = 1 … Sunday = 7.
    int IsoWeekday() const;
};

class Clock {
public:
    // A clock that follows the system time.
    Clock() = default;

    // Fix the clock at a local moment; from then on only Advance moves it.
    void Fix(const LocalDateTime& start);
    bool IsFixed() const { return fixedCivilMicros_.has_value(); }
    // Moves a fixed clock forward (the frame loop calls it with real frame time). No effect otherwise.
    void Advance(double seconds);

    // Local civil time now, in microseconds since 1970-01-01 of the civil calendar.
    std::int64_t NowLocalMicros() const;
    // UTC now, in microseconds since the Unix epoch.
    std::int64_t NowUtcMicros() const;
    LocalDateTime NowLocal() const { return LocalDateTime::FromCivilMicros(NowLocalMicros()); }
    // Offset of local time from UTC at the current moment, in seconds.
    std::int64_t UtcOffsetSeconds() const;

private:
    std::optional<std::int64_t> fixedCivilMicros_;
    double fixedFraction_ = 0.0; // sub-microsecond remainder of Advance
};

} // namespace engine
