/*
 * Derives today's sign-in day from two player counters and records it when taken. Reads leave
 * missing counters uncreated; only Take writes.
 */
#include "game/model/SignInModel.h"

#include "game/model/DataContral.h"
#include "game/model/DayStamp.h"
#include "game/model/PlayerModel.h"

#include <algorithm>

namespace seatwise {
namespace {

// The counters, read without creating them.
std::int32_t Counter(const char* key) {
    const PlayerModel* player = DataContral::Player().get();
    if (!player || !player->Data) return 0;
    const auto found = player->Data->EventNum.find(key);
    return found == player->Data->EventNum.end() ? 0 : found->second;
}

} // namespace

bool SignInModel::IsTakenToday() {
    return Counter(kDateKey) == DayStamp::Today();
}

int SignInModel::TodayDay() {
    // A damaged counter counts as a round not started.
    const int taken = std::clamp<int>(Counter(kDayKey), 0, kDays);
    // At least 1, so a date of today beside a day counter of 0 still gives a valid day.
    if (IsTakenToday()) return std::max(taken, 1);
    // Taken 0 gives day 1, 3 gives 4, and 7 wraps round to 1.
    return taken % kDays + 1;
}

int SignInModel::Take() {
    PlayerModel* player = DataContral::Player().get();
    if (!player || !player->Data || IsTakenToday()) return 0;
    // Computed before the date is written, because from then on TodayDay returns the stored day
    // instead of the next one.
    const int day = TodayDay();
    player->Data->EventNum[kDayKey] = day;
    player->Data->EventNum[kDateKey] = DayStamp::Today();
    return day;
}

} // namespace seatwise
