/*
 * Converts between civil dates and microsecond counts in integer arithmetic, and tells the time
 * from the system clock or from a fixed moment. A fixed clock stores local civil microseconds: Fix
 * sets them, Advance adds to them, and UTC is derived by subtracting the zone offset. A running
 * clock works the other way, reading UTC and adding the offset. Parse checks ranges, while the
 * conversions take their fields as given.
 */
#include "engine/platform/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

// Rounds down where `/` rounds towards zero: FloorDiv(-1, 86400) is -1, not 0. Moments before 1970
// thus fall on the previous day with a remainder that is not negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the counted year.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so the result is 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March = 0, so 10 and 11 are January and February, and the year goes up
    // by one for them below. Day 0 gives doy 306, mp 10 and so 1970-01-01.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// `m` must be 1..12, since it indexes the table directly.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

std::int64_t SystemUtcMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// localtime_r applies the device's time zone rules for that instant, so the offset, in seconds
// east of UTC, includes daylight saving time.
std::int64_t OffsetAtUtc(std::int64_t utcMicros) {
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcMicros, kMicrosPerSecond));
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_gmtoff;
}

} // namespace

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    LocalDateTime v;
    char sep = 0;
    int consumed = 0;
    std::string s(text);
    // %n is not counted in the result, so 7 means six numbers and the separator. `consumed` then
    // marks where a fraction may start.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &v.year, &v.month, &v.day, &sep, &v.hour,
                    &v.minute, &v.second, &consumed) != 7 ||
        (sep != 'T' && sep != ' ')) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(static_cast<std::size_t>(consumed));
    if (!rest.empty()) {
        // The length includes the dot, so one to six digits are accepted.
        if (rest[0] != '.' || rest.size() < 2 || rest.size() > 7) return std::nullopt;
        // The first digit is worth 100000 microseconds: ".25" gives 200000 + 50000 = 250000.
        int scale = 100000;
        for (char c : rest.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            v.microsecond += (c - '0') * scale;
            scale /= 10;
        }
    }
    // The month is tested before DaysInMonth uses it as an index, so keep this order. %2d also
    // reads a sign, hence the tests for negative values.
    if (v.year < 1 || v.year > 9999 || v.month < 1 || v.month > 12 || v.day < 1 ||
        v.day > DaysInMonth(v.year, v.month) || v.hour > 23 || v.minute > 59 || v.second > 59 || v.hour < 0 ||
        v.minute < 0 || v.second < 0) {
        return std::nullopt;
    }
    return v;
}

// Microseconds are left out, so parsing this text again loses the fraction.
std::string LocalDateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::int64_t LocalDateTime::ToCivilMicros() const {
    std::int64_t days = DaysFromCivil(year, month, day);
    std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return secs * kMicrosPerSecond + microsecond;
}

LocalDateTime LocalDateTime::FromCivilMicros(std::int64_t micros) {
    LocalDateTime v;
    // -1 gives secs -1, microsecond 999999, days -1 and sod 86399, which is
    // 1969-12-31T23:59:59.999999.
    std::int64_t secs = FloorDiv(micros, kMicrosPerSecond);
    v.microsecond = static_cast<int>(micros - secs * kMicrosPerSecond);
    std::int64_t days = FloorDiv(secs, 86400);
    std::int64_t sod = secs - days * 86400;
    CivilFromDays(days, v.year, v.month, v.day);
    v.hour = static_cast<int>(sod / 3600);
    v.minute = static_cast<int>(sod / 60 % 60);
    v.second = static_cast<int>(sod % 60);
    return v;
}

int LocalDateTime::IsoWeekday() const {
    // 1970-01-01 was a Thursday (ISO 4).
    std::int64_t days = DaysFromCivil(year, month, day);
    // `%` can be negative before 1970, so 7 is added first. Day 0 gives 10 % 7 + 1 = 4, and day -1
    // gives 9 % 7 + 1 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 3) % 7) + 1;
}

void Clock::Fix(const LocalDateTime& start) {
    fixedCivilMicros_ = start.ToCivilMicros();
    fixedFraction_ = 0.0;
}

void Clock::Advance(double seconds) {
    // The negated comparison turns away NaN as well as zero and negative steps, so a fixed clock
    // does not run backwards here.
    if (!fixedCivilMicros_ || !(seconds > 0.0)) return;
    double micros = seconds * 1e6 + fixedFraction_;
    double whole = std::floor(micros);
    // The remainder carries over, so short steps add up: three steps of 0.4 microseconds add 0, 0
    // and 1, leaving 0.2.
    fixedFraction_ = micros - whole;
    *fixedCivilMicros_ += static_cast<std::int64_t>(whole);
}

std::int64_t Clock::NowLocalMicros() const {
    if (fixedCivilMicros_) return *fixedCivilMicros_;
    std::int64_t utc = SystemUtcMicros();
    return utc + OffsetAtUtc(utc) * kMicrosPerSecond;
}

std::int64_t Clock::NowUtcMicros() const {
    if (!fixedCivilMicros_) return SystemUtcMicros();
    // Local civil time minus the zone's offset; the offset is taken at the
    // civil moment read as UTC, which is exact away from clock changes.
    return *fixedCivilMicros_ - OffsetAtUtc(*fixedCivilMicros_) * kMicrosPerSecond;
}

// Goes through UTC because OffsetAtUtc expects a UTC moment, for a fixed clock too.
std::int64_t Clock::UtcOffsetSeconds() const {
    return OffsetAtUtc(NowUtcMicros());
}

} // namespace engine
