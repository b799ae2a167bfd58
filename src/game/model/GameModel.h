#pragma once
// The calendar model: decides once per start whether this is the first start
// of a calendar day and of a week (weeks start on Monday), counts the days
// and stamps the start.
#include "game/model/GameInfo.h"

#include "engine/platform/Clock.h"

#include <memory>

namespace seatwise {

class GameModel {
public:
    static constexpr int FirstDayOfWeek = 1; // ISO Monday

    // Stores the record and runs RefreshDay against `clock`'s local time.
    GameModel(std::shared_ptr<GameInfo> info, const engine::Clock& clock);

    std::shared_ptr<GameInfo> Info;

    bool IsNewDay() const { return isNewDay; }
    bool IsNewWeek() const { return isNewWeek; }
    int GameDay() const { return Info->GameDays; }

    // Midnight of the Monday of that date's week.
    static engine::LocalDateTime GetWeekStartDate(const engine::LocalDateTime& date);
    // 1 for 1 January … 366.
    static int DayOfYear(const engine::LocalDateTime& date);

private:
    void RefreshDay(const engine::Clock& clock);

    bool isNewDay = false;
    bool isNewWeek = false;
};

} // namespace seatwise
