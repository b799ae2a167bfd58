/*
 * Compares the stored start stamp with the clock's local date, sets the day and week flags, then
 * overwrites the stamp and raises OnNewDay. All of it happens during construction, so the flags
 * describe that moment and do not move on if the game runs past midnight. GameInfo is shared with
 * its other holders, which therefore see the new count and stamp at once.
 */
#include "game/model/GameModel.h"

#include "engine/platform/Log.h"
#include "game/model/DateBinary.h"
#include "game/startup/EvtDispatcher.h"

#include <limits>

namespace seatwise {
namespace {

constexpr std::int64_t kMicrosPerDay = 86'400'000'000;

engine::LocalDateTime Midnight(engine::LocalDateTime date) {
    date.hour = date.minute = date.second = date.microsecond = 0;
    return date;
}

} // namespace

GameModel::GameModel(std::shared_ptr<GameInfo> info, const engine::Clock& clock) : Info(std::move(info)) {
    RefreshDay(clock);
}

int GameModel::DayOfYear(const engine::LocalDateTime& date) {
    engine::LocalDateTime first{date.year, 1, 1};
    // Both ends are midnights, so the division is exact: 1 February lies 31 days after 1 January
    // and gives 32.
    return static_cast<int>((Midnight(date).ToCivilMicros() - first.ToCivilMicros()) / kMicrosPerDay) + 1;
}

engine::LocalDateTime GameModel::GetWeekStartDate(const engine::LocalDateTime& date) {
    const int dayOfWeek = date.IsoWeekday() % 7; // Sunday = 0 … Saturday = 6
    // Days to go back to Monday: Monday 1 gives 0, Wednesday 3 gives 2 and Sunday 0 gives 6, which
    // keeps Sunday in the week that began before it.
    const int back = (dayOfWeek + 6) % 7;
    return engine::LocalDateTime::FromCivilMicros(Midnight(date).ToCivilMicros() - back * kMicrosPerDay);
}

void GameModel::RefreshDay(const engine::Clock& clock) {
    const engine::LocalDateTime now = clock.NowLocal();
    if (Info->LastDayData == 0) {
        Info->GameDays = 1;
        isNewDay = true;
        isNewWeek = true;
    } else if (auto lastMicros = DateBinary::ToLocalMicros(Info->LastDayData, clock)) {
        const engine::LocalDateTime last = engine::LocalDateTime::FromCivilMicros(*lastMicros);
        // Year and day of year are compared independently: a clock set back
        // within the year (31 Dec → 2 Jan) is not a new day.
        isNewDay = last.year < now.year || DayOfYear(last) < DayOfYear(now);
        if (isNewDay) {
            if (Info->GameDays < std::numeric_limits<std::int32_t>::max()) Info->GameDays += 1;
            // Comparing Mondays finds a change of week however many days were skipped: Friday to
            // Sunday shares one Monday, Sunday to Monday does not.
            if (GetWeekStartDate(now).ToCivilMicros() > GetWeekStartDate(last).ToCivilMicros()) {
                engine::LogInfo("新的一周开始！");
                isNewWeek = true;
            }
        }
    } else {
        // A stamp that is no date at all: count the day, but keep the week's progress.
        engine::LogWarning("GameInfo.LastDayData {} is not a valid date; counted as a new day",
                           Info->LastDayData);
        if (Info->GameDays < std::numeric_limits<std::int32_t>::max()) Info->GameDays += 1;
        isNewDay = true;
    }
    // The old stamp must have been compared by now, since this line destroys it.
    Info->LastDayData = DateBinary::Now(clock);
    if (isNewDay) EvtDispatcher::Trigger(Events::OnNewDay);
}

} // namespace seatwise
