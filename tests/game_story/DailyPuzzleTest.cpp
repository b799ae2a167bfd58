// The day's generated puzzle on the real game: made at the first start of a
// day, kept in the save so that every start that day plays it, new the next
// day; a stored puzzle that no longer reads is made again; when making fails
// the day plays its rotating map.
#include "StoryHarness.h"

#include "GameConfigurations.pb.h"
#include "game/model/DayLevelModel.h"
#include "game/model/WorldInfo.h"
#include "game/puzzle/solver/DailyGenerator.h"
#include "game/puzzle/solver/Puzzle.h"

namespace seatwise::story {
namespace {

// What the player gets: the room's map, and every clue row's text with its persons.
std::string DayContent() {
    // Fetched from the current world on every call, so the text can be taken again after ComeBack,
    // which builds the models anew.
    const DayLevelModel& day = *LevelSession::World().DayLevel;
    std::string out = day.MapName() + "|";
    for (const tables::InfoData* row : day.InfoDatas) {
        out += row->conditioninfo() + "(";
        // A row with persons 1 and 2 ends in "(1,2,)", so a change in the persons or their order
        // shows even when the clue text is the same.
        for (int n : row->namepersonid())
            out += std::to_string(n) + ",";
        out += ")";
    }
    if (day.PersonDatas)
        for (const PersonData& p : *day.PersonDatas)
            out += std::to_string(p.PersonID) + p.Icon + (p.IsInit ? "*" : "") + ";";
    return out;
}

// Reads the game's clock and not the system's, so the date follows the day that ComeBack moves to.
std::string Today() {
    const auto now = DataContral::Clock().NowLocal();
    return game::solver::CalendarDay{now.year, now.month, now.day}.Text();
}

TEST(DailyPuzzle, MadeOnceForTheDayPlayedOnEveryStartThatDayAndNewTheNextDay) {
    MetaSession s;
    s.HomeAt(5);
    WorldModel& world = LevelSession::World();
    ASSERT_TRUE(world.DayLevel && world.DayLevel->IsGenerated());
    const DayLevelModel& day = *world.DayLevel;
    EXPECT_EQ(day.MapName().rfind("Room_", 0), 0u) << "the room's empty map: " << day.MapName();
    ASSERT_TRUE(day.SolverPuzzle);
    EXPECT_TRUE(game::solver::DailyGenerator::Prove(*day.SolverPuzzle).empty());
    EXPECT_EQ(static_cast<int>(day.InfoDatas.size()), static_cast<int>(day.SolverPuzzle->clues.size()));
    EXPECT_EQ(world.Info->DayPuzzleDate, Today());
    // Text copies outlive the restart. The references above belong to the models before it, so the
    // checks after ComeBack go through LevelSession::World() again.
    const std::string first = DayContent();
    const std::string stored = world.Info->DayPuzzle;
    ASSERT_FALSE(stored.empty());

    s.ComeBack(0);
    EXPECT_EQ(DayContent(), first) << "the same puzzle on the next start of the day";
    EXPECT_EQ(LevelSession::World().Info->DayPuzzle, stored);

    s.ComeBack(1);
    EXPECT_EQ(LevelSession::World().Info->DayPuzzleDate, Today());
    EXPECT_NE(DayContent(), first) << "a new puzzle the next day";
    EXPECT_TRUE(LevelSession::World().DayLevel->IsGenerated());
}

TEST(DailyPuzzle, AStoredPuzzleThatNoLongerReadsIsMadeAgainTheSame) {
    MetaSession s;
    s.HomeAt(5);
    const std::string first = DayContent();
    const std::string stored = LevelSession::World().Info->DayPuzzle;
    // JSON cut off after a key, the real text cut in half, and complete JSON with today's date
    // whose scene cannot be used. The last gets past a check of syntax or date alone.
    for (const std::string& broken :
         {std::string("{\"date\":"), stored.substr(0, stored.size() / 2),
          std::string("{\"date\":\"") + Today() + "\",\"level\":{\"scene\":\"moon\"}}"}) {
        SCOPED_TRACE(broken.substr(0, 60));
        LevelSession::World().Info->DayPuzzle = broken;
        // The broken text has to be in the save, since the next start reads the puzzle from there.
        DataContral::SaveData();
        // Made anew in each round and before the start, so it counts just the one report of this
        // round.
        boot::Problems problems;
        s.ComeBack(0);
        EXPECT_EQ(problems.Count("is not used"), 1);
        // Equal content means that making depends on the day alone: a second run on the same date
        // must give the same puzzle.
        EXPECT_EQ(DayContent(), first);
        EXPECT_EQ(LevelSession::World().Info->DayPuzzle, stored) << "and stored again";
    }
}

TEST(DailyPuzzle, WhenMakingFailsTheDayPlaysItsRotatingMap) {
    // With zero seconds allowed, making the puzzle fails.
    MetaSession s(1.0, {{"daily", {{"GenerateSeconds", 0}}}});
    boot::Problems problems;
    s.HomeAt(5);
    const WorldModel& world = LevelSession::World();
    ASSERT_TRUE(world.DayLevel);
    EXPECT_FALSE(world.DayLevel->IsGenerated());
    EXPECT_EQ(problems.Count("the day plays its rotating map"), 1)
        << ::testing::PrintToString(problems.lines);
    EXPECT_EQ(world.DayLevel->MapID(), world.CurrentDayData->mapid());
    EXPECT_EQ(world.DayLevel->MapName(), world.DayLevel->MapData->mapname());
    EXPECT_FALSE(world.DayLevel->InfoDatas.empty()) << "the rotating map's own clues";
    // The rotating map is not stored as the day's puzzle.
    EXPECT_TRUE(world.Info->DayPuzzle.empty());
}

} // namespace
} // namespace seatwise::story
