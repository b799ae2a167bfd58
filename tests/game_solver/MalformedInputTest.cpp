// Levels the solvers cannot read: every entry point refuses them with the
// reason instead of reading past the persons or the clue's names.
#include "SolverFixtures.h"

#include "LevelCommands.h"
#include "game/puzzle/solver/ClueGenerator.h"
#include "game/puzzle/solver/DeductionSolver.h"
#include "game/puzzle/solver/ExhaustiveSearch.h"
#include "game/puzzle/solver/LevelChecker.h"
#include "game/puzzle/solver/LevelSource.h"

#include <gtest/gtest.h>

namespace solver_test {
namespace {

const std::string kFixtureDir = SEATWISE_TEST_DATA;
const std::string kCampaignDir = std::string(SEATWISE_SOURCE_DIR) + "/content/levels";

// Looks for a substring of a single message, so the tests pin the reason but not the text around
// it. An empty list gives false: a solver that refuses without saying why fails too.
bool Mentions(const std::vector<std::string>& errors, const std::string& part) {
    for (const auto& e : errors)
        if (e.find(part) != std::string::npos) return true;
    return false;
}

struct BrokenLevel {
    const char* file;
    const char* expect;
};
const BrokenLevel kBrokenLevels[] = {
    {"one-person-left-of.json", "names 1 persons; it needs 2"},
    {"unknown-person.json", "names person 6, who is not in the level"},
};

TEST(MalformedInput, EverySolverRefusesTheBrokenLevels) {
    for (const auto& broken : kBrokenLevels) {
        SCOPED_TRACE(broken.file);
        // The level still has to load. Its puzzle is handed straight on, and each solver must find
        // the fault itself.
        LevelFile level = LevelSource::LoadLevel(kFixtureDir + "/" + broken.file, kCampaignDir + "/scenes");

        DeductionResult d = DeductionSolver(level.puzzle).Solve();
        EXPECT_EQ(d.outcome, DeductionResult::Outcome::Invalid);
        EXPECT_TRUE(Mentions(d.errors, broken.expect));
        EXPECT_EQ(DifficultyRating::FromTrace(d).tier, 0);

        SearchResult search = ExhaustiveSearch(level.puzzle).Count(2);
        // A count of 0 is also what a readable puzzle without a solution gives, so only the error
        // text shows that this one was refused.
        EXPECT_EQ(search.count, 0);
        EXPECT_TRUE(Mentions(search.errors, broken.expect));

        CheckReport report = LevelChecker::Check(level.puzzle);
        EXPECT_FALSE(report.Passed());
        EXPECT_TRUE(Mentions(report.errors, broken.expect));
    }
}

TEST(MalformedInput, RateReportsTheBrokenLevelsAndFails) {
    levels::CommandOptions o;
    o.levelsDir = kCampaignDir;
    for (const auto& broken : kBrokenLevels)
        o.levels.push_back(kFixtureDir + "/" + broken.file);
    // The capture ends before the first EXPECT, because gtest prints its failures to stdout as
    // well and they would be swallowed.
    testing::internal::CaptureStdout();
    const int code = levels::RunRate(o);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    // Both levels must appear in the output, so the command may not stop at the first one it
    // refuses.
    for (const auto& broken : kBrokenLevels) {
        EXPECT_NE(out.find(std::string("FAIL  ") + kFixtureDir + "/" + broken.file), std::string::npos)
            << out;
        EXPECT_NE(out.find(broken.expect), std::string::npos) << out;
    }
}

TEST(MalformedInput, GeneratorRefusesPersonsOffTheMap) {
    Puzzle p;
    p.map = Row(3);
    // Row(3) has seats 1 to 3. The second person's number is 4, and the refusal speaks of seat 4:
    // a person's number must also be a seat on the map.
    p.persons = {P(1, UnitType::男), P(4, UnitType::女)};
    engine::Random random(1);
    std::string why;
    EXPECT_FALSE(ClueGenerator(p, random).Generate(GeneratorOptions{}, why).has_value());
    EXPECT_NE(why.find("seat 4, which the map does not have"), std::string::npos) << why;
}

TEST(MalformedInput, AMapWithoutItsRelationsIsRefused) {
    Puzzle p = [] {
        Puzzle built;
        built.map = Row(3);
        built.persons = {P(1, UnitType::男), P(2, UnitType::女)};
        return built;
    }();
    p.map.seats.push_back(Seat{.id = 4}); // a seat added after the relations were derived
    EXPECT_EQ(DeductionSolver(p).Solve().outcome, DeductionResult::Outcome::Invalid);
    EXPECT_FALSE(ExhaustiveSearch(p).Count(2).errors.empty());
    // Deriving the relations again takes in seat 4. With no clues the puzzle need not be solved,
    // only accepted.
    p.map.Finalize();
    EXPECT_NE(DeductionSolver(p).Solve().outcome, DeductionResult::Outcome::Invalid);
}

} // namespace
} // namespace solver_test
