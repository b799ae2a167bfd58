/*
 * Makes the puzzle of one or more consecutive days and prints a line for each, with a summary when
 * more than one day is asked for. The scene files are read once, in a fixed order, into pairs of
 * scene and generator room. A finished day refers to its room by position in that list, so the
 * list handed to the generator and the list of scenes must keep the same order. Only the first
 * day's puzzle is kept, for its clue texts and the optional picture. A day that cannot be made is
 * counted and the run goes on, while bad options end it with a SourceError.
 */
#include "DailyCommand.h"

#include "Campaign.h"
#include "ContentExport.h"
#include "LevelPreview.h"

#include "engine/platform/Random.h"
#include "engine/render/Fonts.h"
#include "engine/resources/Resources.h"
#include "game/puzzle/solver/ClueText.h"
#include "game/puzzle/solver/DailyGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>

namespace levels {
namespace fs = std::filesystem;
using namespace game::solver;

namespace {

// The rooms in the order the export lists them in "Rooms/Index" (scene files by name).
std::vector<std::pair<SceneFile, DailyRoom>> Rooms(const std::string& levelsDir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(levelsDir) / "scenes"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory iterator gives its entries in no particular order, so without the sort the room
    // positions could differ between machines.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<SceneFile, DailyRoom>> rooms;
    for (const fs::path& file : files) {
        SceneFile scene = LevelSource::LoadScene(file.string());
        // Built before the next line moves the scene away, since it still reads the scene's name
        // and map.
        DailyRoom room{scene.name, ContentExport::RoomMapName(scene.name), 0, scene.map};
        rooms.emplace_back(std::move(scene), std::move(room));
    }
    return rooms;
}

// An empty flag is passed on as "nothing given", which leaves the search to FindAssetRoot; a
// failed search becomes a SourceError with its message.
std::string AssetRoot(const std::string& flag) {
    std::string error;
    std::optional<fs::path> given;
    if (!flag.empty()) given = fs::path(flag);
    const auto root = engine::Resources::FindAssetRoot(given, error);
    if (!root) throw SourceError(error);
    return root->string();
}

} // namespace

// Returns 0 when every day got a puzzle and 1 when at least one failed. The exit value is decided
// last, so a failed day does not stop the others from being listed.
int RunDaily(const DailyCommandOptions& o) {
    const auto first = CalendarDay::Parse(o.date);
    if (!first) throw SourceError(fmt::format("--date \"{}\" is not a date such as 2027-01-04", o.date));
    if (o.days < 1) throw SourceError("--days must be at least 1");
    const auto rooms = Rooms(o.preview.levelsDir);
    std::vector<DailyRoom> dailyRooms;
    for (const auto& [scene, room] : rooms)
        dailyRooms.push_back(room);
    const std::string root = AssetRoot(o.preview.assets);
    const auto portraits = PortraitAssigner::ReadFolders(o.portraits.empty() ? root : o.portraits);

    CalendarDay date = *first;
    std::vector<double> ms;
    std::array<int, 5> tierDays{};
    // Both are indexed by Weekday(), where 0 is printed as Mon, and count only days that got a
    // puzzle.
    std::array<int, 7> tierSum{}, weekdayDays{};
    int failed = 0;
    std::optional<DailyPuzzle> shown;
    for (int i = 0; i < o.days; ++i, date = date.Next()) {
        const auto start = std::chrono::steady_clock::now();
        std::string why;
        auto day = DailyGenerator::Make(date, dailyRooms, portraits, DailyBudget{}, why);
        // Recorded before the failure check, so the time percentiles also cover failed days.
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!day) {
            ++failed;
            std::cout << fmt::format("{}  FAIL  {}\n", date.Text(), why);
            continue;
        }
        ++tierDays[static_cast<std::size_t>(day->rating.tier)];
        tierSum[static_cast<std::size_t>(date.Weekday())] += day->rating.tier;
        ++weekdayDays[static_cast<std::size_t>(date.Weekday())];
        std::cout << fmt::format(
            "{}  {:<9}  {:>2} persons  {:>2} clues  tier {} {} (aimed at {})  score {:>3}  {:.0f} ms\n",
            date.Text(), dailyRooms[day->room].name, day->puzzle.PersonCount(), day->puzzle.clues.size(),
            day->rating.tier, DifficultyRating::TierName(day->rating.tier), day->targetTier,
            day->rating.score, ms.back());
        // Moved out only after the line above has read the day. If the first day failed this is
        // never reached, and a later day does not take its place.
        if (i == 0) shown = std::move(day);
    }
    if (o.days > 1) {
        // Sorting loses the order of the days, which is fine here because the listing is done.
        // With 200 days the p50 is entry 100 and the p99 entry 198, counted from 0.
        std::sort(ms.begin(), ms.end());
        static constexpr std::array<const char*, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        std::string curve;
        // Weekdays without a puzzle are left out, which also avoids dividing by zero. Two Mondays
        // of tiers 1 and 2 give "Mon 1.50".
        for (int d = 0; d < 7; ++d)
            if (weekdayDays[d])
                curve +=
                    fmt::format(" {} {:.2f}", kDays[d], static_cast<double>(tierSum[d]) / weekdayDays[d]);
        std::cout << fmt::format("{} days from {}: {} proven unique by both checkers, {} failed; tiers "
                                 "1/2/3/4: {}/{}/{}/{}; mean tier "
                                 "by weekday:{}; generation p50 {:.0f} ms, p99 {:.0f} ms, max {:.0f} ms\n",
                                 o.days, first->Text(), o.days - failed, failed, tierDays[1], tierDays[2],
                                 tierDays[3], tierDays[4], curve, ms[ms.size() / 2],
                                 ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back());
    }
    if (shown) {
        const Puzzle& puzzle = shown->puzzle;
        for (std::size_t k = 0; k < puzzle.clues.size(); ++k)
            std::cout << fmt::format("  {}. {}\n", k + 1, ClueText::Render(puzzle.clues[k], puzzle));
    }
    if (!o.preview.out.empty()) {
        if (!shown) throw SourceError("the first day has no puzzle to preview");
        engine::Resources::SetRoot(root);
        engine::Fonts::Clear();
        std::string error;
        if (!engine::Fonts::CheckDefault(error))
            throw SourceError(error + " (pass the build's asset tree with --assets)");
        // The same position that picked the name from dailyRooms finds the full scene here.
        const auto& [scene, room] = rooms[static_cast<std::size_t>(shown->room)];
        LevelFile level;
        level.mapName = room.mapName;
        level.scene = scene.name;
        level.puzzle = shown->puzzle;
        const Campaign campaign = Campaign::Load(o.preview.levelsDir); // for the name pools
        // The seed decides only the names drawn for the picture; the puzzle was made without it.
        engine::Random random(o.preview.seed);
        const auto names = LevelPreview::DrawNames(level.puzzle, campaign.names, random);
        PreviewResult result = LevelPreview::Render(level, scene, names, PreviewOptions{o.preview.solution});
        WorldSnapshot::SavePng(result.image.get(), o.preview.out);
        std::cout << fmt::format("{}: {}x{} written to {}\n", first->Text(), result.image->w, result.image->h,
                                 o.preview.out);
    }
    return failed == 0 ? 0 : 1;
}

} // namespace levels
