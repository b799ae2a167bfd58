#pragma once
// The day's puzzle, made from the date alone: the date is the seed; the seed
// picks one of our rooms, how many persons sit there, of which kinds, which of
// them are seated from the start and their portraits; the clue generator then
// writes clues up to the day's tier, which rises over the week (Monday easy,
// Sunday hardest). A puzzle is offered only once both checkers prove it has
// exactly one seating and the deduction solver reaches it. The same date gives
// the same puzzle on every machine: all chance comes from engine::Random.
#include "DifficultyRating.h"
#include "PortraitAssigner.h"
#include "Puzzle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::solver {

struct CalendarDay {
    int year = 2027, month = 1, day = 1;
    // "2027-01-04"; nullopt for anything that is not a real date of years 1970-9999.
    static std::optional<CalendarDay> Parse(std::string_view text);
    std::string Text() const;
    // 0 = Monday … 6 = Sunday.
    int Weekday() const;
    CalendarDay Next() const;
    bool operator==(const CalendarDay&) const = default;
};

// A room the day may be set in: its seats and relations, and its empty map prefab's name.
struct DailyRoom {
    std::string name; // the scene, e.g. "bus"
    std::string mapName;
    int icon = 0; // the map picture "LevelIcon/<icon>", 0 = none
    SeatMap map;  // finalized
};

struct DailyPuzzle {
    CalendarDay date;
    int room = 0; // index into the rooms it was made from
    int targetTier = 1;
    Puzzle puzzle;
    DifficultyRating rating;
};

struct DailyBudget {
    int seatings = 4;           // seatings tried for the day's tier before the best one is kept
    int attemptsPerSeating = 3; // clue sets the generator tries on one seating
    int solvesPerAttempt = 800; // solver runs one clue set may take (a count: the same on every machine)
    // A safety net on the wall clock for the whole day (a device far slower than planned gives up);
    // the counts above bound the work the same way on every machine.
    double seconds = 15.0;
};

class DailyGenerator {
public:
    static std::uint64_t Seed(const CalendarDay& date);
    // The tier the day aims at: 1 on Monday and Tuesday, 2 midweek, 3 on Friday and Saturday, 4 on Sunday.
    static int TargetTier(int weekday);
    // Persons seated in a room of `seats` seats on that weekday: from 6 on Monday to 14 on Sunday.
    static int PersonCount(int weekday, int seats);

    // The day's proven puzzle; nullopt, with `why`, when no room is usable, nothing could be
    // generated or proven, or the budget ran out.
    static std::optional<DailyPuzzle> Make(const CalendarDay& date, const std::vector<DailyRoom>& rooms,
                                           const PortraitAssigner::Catalogue& portraits,
                                           const DailyBudget& budget, std::string& why);
    // Both checkers on a puzzle read back (from a save): one seating, the level's own, reached by
    // deduction. Empty when it passes.
    static std::vector<std::string> Prove(const Puzzle& puzzle);
};

} // namespace game::solver
