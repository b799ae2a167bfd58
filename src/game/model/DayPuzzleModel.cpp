/*
 * Supplies the daily level with a generated puzzle, reusing the stored one when possible. Apply
 * loads the rooms, tries Restore on the text kept in the world record, and otherwise asks the
 * generator and keeps the result through Store. A day refers to its room by index, so one rooms
 * vector must serve the whole call. Failures come back as an empty optional with a reason, and
 * Apply then logs them.
 */
#include "game/model/DayPuzzleModel.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/Settings.h"
#include "game/model/DayLevelModel.h"
#include "game/model/WorldInfo.h"
#include "game/puzzle/solver/LevelChecker.h"
#include "game/puzzle/solver/LevelSource.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace seatwise {
namespace {

using game::solver::CalendarDay;
using game::solver::DailyPuzzle;
using game::solver::DailyRoom;

struct DayOptions {
    bool generate = true;
    double seconds = 15.0;
};

// One set of options for the whole process; the defaults hold until UseSettings changes them.
DayOptions& Options() {
    static DayOptions options;
    return options;
}

// The result points into the vector, so it is valid only while that vector is unchanged; Restore
// also derives the room's index from it.
const DailyRoom* RoomNamed(const std::vector<DailyRoom>& rooms, const std::string& name) {
    for (const DailyRoom& room : rooms)
        if (room.name == name) return &room;
    return nullptr;
}

} // namespace

void DayPuzzleModel::UseSettings(const Settings& settings) {
    Options().generate = settings.GetBool("daily.Generate", true);
    Options().seconds = settings.GetDouble("daily.GenerateSeconds", 15.0);
}

// Fills the portrait catalogue as a side result: each folder key of the index gets its list of
// names.
std::vector<DailyRoom> DayPuzzleModel::Rooms(game::solver::PortraitAssigner::Catalogue& portraits) {
    std::vector<DailyRoom> rooms;
    auto index = engine::Resources::LoadJson(kIndex);
    if (!index) return rooms;
    try {
        for (const auto& [folder, names] : index->at("portraits").items())
            portraits[folder] = names.get<std::vector<std::string>>();
        for (const auto& entry : index->at("rooms")) {
            const std::string name = entry.at("name").get<std::string>();
            const std::string path = "Rooms/" + name;
            auto document = engine::Resources::LoadJson(path);
            // One room file that does not load costs just that room; the others are still offered.
            if (!document) continue;
            DailyRoom room;
            room.name = name;
            room.mapName = entry.at("map").get<std::string>();
            room.icon = entry.value("icon", 0);
            room.map = game::solver::LevelSource::ParseScene(*document, path).map;
            rooms.push_back(std::move(room));
        }
    } catch (const std::exception& e) {
        engine::LogError("the rooms of the day's puzzle cannot be read ({}): {}", kIndex, e.what());
        // A malformed index or room empties the whole list, so callers never get the part read
        // before the error.
        rooms.clear();
    }
    return rooms;
}

// The index in the day must belong to this same rooms vector; at() throws when it is out of range.
std::string DayPuzzleModel::Store(const DailyPuzzle& day, const std::vector<DailyRoom>& rooms) {
    game::solver::LevelFile level;
    const DailyRoom& room = rooms.at(static_cast<std::size_t>(day.room));
    level.mapName = room.mapName;
    level.scene = room.name;
    level.puzzle = day.puzzle;
    nlohmann::json stored{{"date", day.date.Text()},
                          {"targetTier", day.targetTier},
                          {"level", game::solver::LevelSource::LevelToJson(level)}};
    return stored.dump();
}

// Rebuilds a day from its text in steps that can each refuse it: date, room, parsing, proof. Only
// a puzzle that passes them all is returned, and otherwise the reason is in `why`.
std::optional<DailyPuzzle> DayPuzzleModel::Restore(const std::string& text, const CalendarDay& date,
                                                   const std::vector<DailyRoom>& rooms, std::string& why) {
    try {
        const nlohmann::json stored = nlohmann::json::parse(text);
        if (stored.at("date").get<std::string>() != date.Text()) {
            why = "it is of another day";
            return std::nullopt;
        }
        const nlohmann::json& levelJson = stored.at("level");
        const std::string scene = levelJson.at("scene").get<std::string>();
        // The room is looked up by name, not by position, so a stored day still finds its room
        // after the order of the index changes.
        const DailyRoom* room = RoomNamed(rooms, scene);
        if (!room) {
            why = "its room \"" + scene + "\" is not one of ours";
            return std::nullopt;
        }
        // The parser gets the map of the room as loaded now, so the stored clues and persons are
        // read against the current room.
        game::solver::SceneFile sceneFile;
        sceneFile.name = room->name;
        sceneFile.map = room->map;
        DailyPuzzle day;
        day.date = date;
        // The distance from the start of the vector is the index: a pointer to the third room
        // gives 2.
        day.room = static_cast<int>(room - rooms.data());
        day.targetTier = stored.value("targetTier", 1);
        day.puzzle = game::solver::LevelSource::ParseLevel(levelJson, "the stored day", sceneFile).puzzle;
        // An empty error list means the puzzle is proven; otherwise the first error alone is
        // reported.
        if (auto errors = game::solver::DailyGenerator::Prove(day.puzzle); !errors.empty()) {
            why = errors.front();
            return std::nullopt;
        }
        // The rating is not part of the stored text, so it is worked out again here.
        day.rating = game::solver::LevelChecker::Check(day.puzzle).rating;
        return day;
    } catch (const std::exception& e) {
        // Bad JSON, a missing key or a wrong value type ends up here and counts as an unusable day
        // instead of stopping the start.
        why = e.what();
        return std::nullopt;
    }
}

bool DayPuzzleModel::Apply(DayLevelModel& level, WorldInfo& info, const CalendarDay& today) {
    if (!Options().generate) return false;
    game::solver::PortraitAssigner::Catalogue portraits;
    const std::vector<DailyRoom> rooms = Rooms(portraits);
    std::optional<DailyPuzzle> day;
    // Both the date and a non-empty text are needed; yesterday's record fails the date test and
    // goes straight to generation.
    if (info.DayPuzzleDate == today.Text() && !info.DayPuzzle.empty()) {
        std::string why;
        day = Restore(info.DayPuzzle, today, rooms, why);
        if (!day)
            engine::LogWarning("the stored puzzle of {} is not used ({}); it is made again", today.Text(),
                               why);
    }
    // Reached with no day both when nothing was stored for today and when Restore refused what was
    // stored.
    if (!day) {
        // The steady clock keeps the logged duration right even if the device's time is changed
        // meanwhile.
        const auto start = std::chrono::steady_clock::now();
        game::solver::DailyBudget budget;
        budget.seconds = Options().seconds;
        std::string why;
        day = game::solver::DailyGenerator::Make(today, rooms, portraits, budget, why);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!day) {
            engine::LogWarning("no puzzle could be made for {} ({}); the day plays its rotating map {}",
                               today.Text(), why, level.MapID());
            return false;
        }
        engine::LogInfo(
            "the puzzle of {} is made in {:.0f} ms: room {}, {} persons, {} clues, tier {} (aimed at {})",
            today.Text(), ms, rooms[day->room].name, day->puzzle.PersonCount(), day->puzzle.clues.size(),
            day->rating.tier, day->targetTier);
        // Date and text change together, because the reuse test above relies on the date
        // describing the text beside it.
        info.DayPuzzleDate = today.Text();
        info.DayPuzzle = Store(*day, rooms);
    }
    const DailyRoom& room = rooms[static_cast<std::size_t>(day->room)];
    // The level gets its own shared copy, since `day` ends with this function.
    level.UsePuzzle(std::make_shared<const game::solver::Puzzle>(day->puzzle), room.mapName, room.icon);
    return true;
}

} // namespace seatwise
