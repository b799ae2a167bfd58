#pragma once
// The day's challenge as a fresh puzzle: made for the local date by the
// solver's daily generator in one of our rooms ("Rooms/Index"), proven by both
// checkers, and kept in the world record so that every start that day plays
// the same puzzle. When the rooms cannot be read, the generator or a checker
// fails, or the time budget runs out, the day keeps the rotating map of the
// day's table row; that is logged. The row still gives the pass-rate range and
// the reward.
#include "game/puzzle/solver/DailyGenerator.h"

#include <optional>
#include <string>
#include <vector>

namespace seatwise {

class DayLevelModel;
class Settings;
class WorldInfo;

class DayPuzzleModel {
public:
    static constexpr const char* kIndex = "Rooms/Index";

    // "daily.Generate" (true) turns the generated days on, "daily.GenerateSeconds" (15) is the safety
    // net on the time one day may take to make (the work itself is bounded by counts, the same on
    // every machine; a day takes well under a second).
    static void UseSettings(const Settings& settings);

    // Gives `level` the puzzle of `today`: the one stored in `info` when it is of that date and still
    // proves, else a new one, stored. False when the day keeps its rotating map.
    static bool Apply(DayLevelModel& level, WorldInfo& info, const game::solver::CalendarDay& today);

    // The rooms and portraits the game ships; empty rooms (logged) when the index cannot be read.
    static std::vector<game::solver::DailyRoom> Rooms(game::solver::PortraitAssigner::Catalogue& portraits);
    // The stored form of a day (JSON text), and back; nullopt (with `why`) for anything that does not
    // read as a proven puzzle of that date in one of `rooms`.
    static std::string Store(const game::solver::DailyPuzzle& day,
                             const std::vector<game::solver::DailyRoom>& rooms);
    static std::optional<game::solver::DailyPuzzle> Restore(const std::string& text,
                                                            const game::solver::CalendarDay& date,
                                                            const std::vector<game::solver::DailyRoom>& rooms,
                                                            std::string& why);
};

} // namespace seatwise
