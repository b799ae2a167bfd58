// `check` on level files, and the generator's promise: whatever it returns
// passes check, is true of the seating and has no clue that could be left out.
#include "SolverFixtures.h"

#include "game/puzzle/solver/ClueGenerator.h"
#include "game/puzzle/solver/ExhaustiveSearch.h"
#include "game/puzzle/solver/LevelChecker.h"
#include "game/puzzle/solver/LevelSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <rapidcheck/gtest.h>

#include <set>

namespace solver_test {
namespace {

// Both paths are built from macros fixed at compile time, so the tests do not depend on the
// working directory.
const std::string kData = SEATWISE_TEST_DATA;
const std::string kScenes = std::string(SEATWISE_SOURCE_DIR) + "/content/levels/scenes";

TEST(Check, AmbiguousLevelPrintsTwoDifferentSolutions) {
    LevelFile level = LevelSource::LoadLevel(kData + "/ambiguous.json", kData);
    CheckReport report = LevelChecker::Check(level.puzzle);
    // ASSERT, not EXPECT, because the lines below index examples and take errors.front(), which
    // must not be reached with an empty list.
    ASSERT_FALSE(report.Passed());
    EXPECT_EQ(report.solutions, 2);
    ASSERT_EQ(report.examples.size(), 2u);
    EXPECT_NE(report.examples[0], report.examples[1]);
    const std::string& message = report.errors.front();
    EXPECT_NE(message.find("solution 1"), std::string::npos) << message;
    EXPECT_NE(message.find("solution 2"), std::string::npos) << message;
}

TEST(Check, MalformedLevelsAreRejectedWithAReason) {
    // One scene is loaded once and handed to every case, so the "scene" name in the JSON needs no
    // file lookup of its own.
    const SceneFile scene = LevelSource::LoadScene(kData + "/row3.json");
    struct Case {
        const char* what;
        const char* json;
        const char* expect;
    };
    // Each level is well-formed enough to parse; what is wrong with it is for the checker to find.
    // The text case, for example, names two persons but has one star, so one name would have no
    // place to go.
    const std::vector<Case> cases = {
        {"a person on a missing seat",
         R"({"mapId":1,"mapName":"M","scene":"row3","persons":[{"seat":4,"kind":"男"}]})", "does not have"},
        {"two persons on one seat",
         R"({"mapId":1,"mapName":"M","scene":"row3","persons":[{"seat":1,"kind":"男"},{"seat":1,"kind":"女"}]})",
         "two persons"},
        {"a clue about a missing person",
         R"({"mapId":1,"mapName":"M","scene":"row3","persons":[{"seat":1,"kind":"男"}],"clues":[{"kind":"NextTo","persons":[1,3]}]})",
         "not in the level"},
        {"a text whose stars do not match",
         R"({"mapId":1,"mapName":"M","scene":"row3","persons":[{"seat":1,"kind":"男"},{"seat":2,"kind":"女"}],"clues":[{"kind":"NextTo","persons":[1,2],"text":"*在旁边"}]})",
         "\"*\""},
        {"a clue only about given persons",
         R"({"mapId":1,"mapName":"M","scene":"row3","persons":[{"seat":1,"kind":"男","given":true},{"seat":2,"kind":"女","given":true}],"clues":[{"kind":"NextTo","persons":[1,2]}]})",
         "never be completed"},
        {"a special character without a name",
         R"({"mapId":1,"mapName":"M","scene":"row3","persons":[{"seat":1,"kind":"特殊"}]})", "no name"},
    };
    for (const auto& c : cases) {
        LevelFile level = LevelSource::ParseLevel(nlohmann::json::parse(c.json), "case.json", scene);
        CheckReport report = LevelChecker::Check(level.puzzle);
        ASSERT_FALSE(report.Passed()) << c.what;
        // Only the first error is searched, so the expected reason has to be the one reported
        // first, not merely one among several.
        EXPECT_NE(report.errors.front().find(c.expect), std::string::npos)
            << c.what << ": " << report.errors.front();
    }
}

TEST(Check, BrokenFilesGiveTheFileAndTheProblem) {
    EXPECT_THROW(LevelSource::LoadLevel(kData + "/missing.json", kData), SourceError);
    nlohmann::json gap = LevelSource::ReadJson(kData + "/row3.json");
    // The third seat now has id 4 and no seat has id 3, which breaks the rule that seat numbers
    // run on without a hole.
    gap["seats"][2]["id"] = 4;
    try {
        LevelSource::ParseScene(gap, "gap.json");
        // FAIL() returns from the test, so this line is reached only when ParseScene accepted the
        // gap.
        FAIL() << "a numbering gap must be refused";
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("without gaps"), std::string::npos) << e.what();
    }
    // An unknown kind is refused while parsing, with an exception, unlike the faults above that
    // end up in a CheckReport.
    nlohmann::json badKind = nlohmann::json::parse(
        R"({"mapId":1,"mapName":"M","scene":"row3","persons":[{"seat":1,"kind":"龙"}]})");
    EXPECT_THROW(LevelSource::ParseLevel(badKind, "k.json", LevelSource::LoadScene(kData + "/row3.json")),
                 SourceError);
}

// A random seating on a small real scene.
Puzzle RandomSeating(const SceneFile& scene, engine::Random& random, int persons, int given) {
    Puzzle p;
    p.map = scene.map;
    // Shuffling the numbers 1 to n and taking the first few gives every person a different seat.
    // persons must not exceed the seat count, or seats[i] below would run past the end.
    std::vector<int> seats(scene.map.SeatCount());
    for (std::size_t i = 0; i < seats.size(); ++i)
        seats[i] = static_cast<int>(i) + 1;
    random.Shuffle(seats);
    // 特殊 is not drawn, since check rejects such a person without a name.
    const UnitType kinds[] = {UnitType::男, UnitType::女,   UnitType::猫,
                              UnitType::狗, UnitType::老奶, UnitType::男孩};
    for (int i = 0; i < persons; ++i)
        p.persons.push_back(P(seats[i], kinds[random.Below(6)], i < given));
    return p;
}

RC_GTEST_PROP(Generator, OutputAlwaysPassesCheck, ()) {
    // Static, so the scene files are read once and not again for every generated case. Being
    // local, the list is filled on the first run, when kScenes is already built.
    static const std::vector<SceneFile> scenes = {LevelSource::LoadScene(kScenes + "/dining.json"),
                                                  LevelSource::LoadScene(kScenes + "/train.json"),
                                                  LevelSource::LoadScene(kScenes + "/office.json")};
    const auto& scene = scenes[*rc::gen::inRange<std::size_t>(0, scenes.size())];
    const auto seed = *rc::gen::arbitrary<std::uint64_t>();
    // One generator serves the seating and then the clues, so the seed together with the scene and
    // the person count fixes the whole case.
    engine::Random random(seed);
    // The upper bound of inRange is exclusive; the + 1 lets a case fill every seat.
    const int persons = *rc::gen::inRange(3, scene.map.SeatCount() + 1);
    Puzzle seated = RandomSeating(scene, random, persons, 1);
    GeneratorOptions options;
    options.attempts = 10;
    std::string why;
    auto clues = ClueGenerator(seated, random).Generate(options, why);
    // The generator may give up within its ten attempts. Such cases are discarded, not failed,
    // because the promise covers only what it returns; RapidCheck gives up if too many are
    // discarded.
    RC_PRE(clues.has_value());
    seated.clues = *clues;

    CheckReport report = LevelChecker::Check(seated);
    RC_ASSERT(report.Passed());
    RC_ASSERT(report.rating.tier <= options.maxTier);
    std::set<ClueKind> kinds;
    for (const Clue& c : seated.clues)
        kinds.insert(c.kind);
    // At least two different kinds are wanted as soon as there are two clues. The min lets a
    // single clue, or none, pass.
    RC_ASSERT(kinds.size() >= std::min<std::size_t>(2, seated.clues.size()));
    // No clue can be left out: without any one, the seating is no longer the only one.
    for (std::size_t i = 0; i < seated.clues.size(); ++i) {
        Puzzle fewer = seated;
        fewer.clues.erase(fewer.clues.begin() + static_cast<long>(i));
        // Count(2) stops at the second solution, so 2 here means "two or more" and the search need
        // not list them all.
        RC_ASSERT(ExhaustiveSearch(fewer).Count(2).count == 2);
    }
}

} // namespace
} // namespace solver_test
