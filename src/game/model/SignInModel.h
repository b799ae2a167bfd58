#pragma once
// The seven-day sign-in over two player counters: "SignInDay", the days taken
// in the current round (0 to 7), and "SignInDate", the day (DayStamp) the last
// one was taken. One reward a day, on any later day the next one (days need
// not follow each other); after day 7 the next day starts a new round at day 1.
#include <cstdint>

namespace seatwise {

class SignInModel {
public:
    static constexpr const char* kDayKey = "SignInDay";
    static constexpr const char* kDateKey = "SignInDate";
    static constexpr int kDays = 7;

    // Today's sign-in day, 1 to 7 (the one taken today, once it is taken).
    static int TodayDay();
    static bool IsTakenToday();
    // Takes today's day (nothing when already taken); returns the day taken, or 0. Saved with the next save.
    static int Take();
};

} // namespace seatwise
