// The two checkers on small hand-made puzzles: no solution, one, several.
#include "SolverFixtures.h"

#include "game/puzzle/solver/DeductionSolver.h"
#include "game/puzzle/solver/DifficultyRating.h"
#include "game/puzzle/solver/ExhaustiveSearch.h"
#include "game/puzzle/solver/LevelChecker.h"

#include <gtest/gtest.h>

namespace solver_test {
namespace {

// Three seats for three persons, so each seat is filled. The clues keep the order they are passed
// in, which lets a test reach one by index afterwards.
Puzzle RowOfThree(std::initializer_list<Clue> clues) {
    Puzzle p;
    p.map = Row(3);
    p.persons = {P(1, UnitType::男), P(2, UnitType::女), P(3, UnitType::猫)};
    p.clues = clues;
    return p;
}

TEST(Solver, OneSolutionBothCheckersAgree) {
    Puzzle p = RowOfThree({C(ClueKind::LeftOf, {1, 2}), C(ClueKind::LeftOf, {2, 3})});
    SearchResult search = ExhaustiveSearch(p).Count(2);
    ASSERT_EQ(search.count, 1);
    // A solution holds one seat number per person, in the order of `persons`: person 1 on seat 1,
    // person 2 on seat 2, person 3 on seat 3.
    EXPECT_EQ(search.solutions[0], (std::vector<int>{1, 2, 3}));
    DeductionResult d = DeductionSolver(p).Solve();
    ASSERT_TRUE(d.Solved());
    EXPECT_EQ(d.seatOf, search.solutions[0]);
    EXPECT_TRUE(LevelChecker::Check(p).Passed());
}

TEST(Solver, TwoSolutionsFoundAndDeductionStalls) {
    Puzzle p = RowOfThree({C(ClueKind::NextTo, {1, 2})});
    SearchResult search = ExhaustiveSearch(p).Count(2);
    // The argument of `Count` caps the search. Persons 1 and 2 side by side fit four ways (1-2,
    // 2-1, 2-3, 3-2 as their seats), yet the count is 2, which is enough to tell "unique" from
    // "several".
    EXPECT_EQ(search.count, 2);
    ASSERT_EQ(search.solutions.size(), 2u);
    EXPECT_NE(search.solutions[0], search.solutions[1]);
    EXPECT_EQ(DeductionSolver(p).Solve().outcome, DeductionResult::Outcome::Stalled);
    CheckReport report = LevelChecker::Check(p);
    EXPECT_FALSE(report.Passed());
    EXPECT_EQ(report.solutions, 2);
}

TEST(Solver, NoSolutionNamesTheContradictingClues) {
    // Clue 2 is harmless; clues 1 and 3 cannot both hold.
    Puzzle p =
        RowOfThree({C(ClueKind::LeftOf, {1, 2}), C(ClueKind::NotAtPlace, {3}), C(ClueKind::LeftOf, {2, 1})});
    p.map.seats[2].tags = 1u << static_cast<int>(Place::Door);
    p.map.Finalize();
    p.clues[1].place = Place::Door;
    EXPECT_EQ(ExhaustiveSearch(p).Count(2).count, 0);
    EXPECT_EQ(DeductionSolver(p).Solve().outcome, DeductionResult::Outcome::Contradiction);
    EXPECT_EQ(LevelChecker::ConflictingClues(p), (std::vector<int>{0, 2}));
    CheckReport report = LevelChecker::Check(p);
    ASSERT_FALSE(report.Passed());
    EXPECT_NE(report.errors.back().find("contradict"), std::string::npos);
}

TEST(Solver, GivenPersonsAndEmptySeats) {
    // Five seats, three persons, person 1 given on seat 1. Two seats stay
    // empty, so no rule may assume every seat is filled.
    Puzzle p;
    p.map = Row(5);
    p.map.seats[4].tags = 1u << static_cast<int>(Place::End);
    p.map.Finalize();
    // `P` sets no seat, so a given person is pinned to the seat that bears their own number.
    p.persons = {P(1, UnitType::男, true), P(4, UnitType::女), P(5, UnitType::狗)};
    p.clues = {C(ClueKind::RightOf, {5, 4}), C(ClueKind::NotNextTo, {4, 1})};
    // 4 and 5 side by side, away from person 1: seats (3, 4) or (4, 5).
    EXPECT_EQ(ExhaustiveSearch(p).Count(2).count, 2);
    EXPECT_FALSE(DeductionSolver(p).Solve().Solved());

    // Seat 5 is the only one tagged as an end, so this clue drops the pair (3, 4) and leaves (4,
    // 5).
    Clue atEnd = C(ClueKind::AtPlace, {5});
    atEnd.place = Place::End;
    p.clues.push_back(atEnd);
    CheckReport report = LevelChecker::Check(p);
    EXPECT_TRUE(report.Passed()) << (report.errors.empty() ? "" : report.errors.front());
    // Entries follow the position in `persons`, not the person number: three entries for persons
    // 1, 4 and 5, even though the map has five seats.
    EXPECT_EQ(report.deduction.seatOf, (std::vector<int>{1, 4, 5}));
}

TEST(Solver, TierFollowsTheReasoningNeeded) {
    struct Case {
        const char* what;
        Puzzle puzzle;
        int tier;
    };
    // Seat 1 is at the window and person 3 is given: one seat clue settles the rest.
    Puzzle direct = RowOfThree({});
    direct.map.seats[0].tags = 1u << static_cast<int>(Place::Window);
    direct.map.Finalize();
    direct.persons[2].given = true;
    Clue window = C(ClueKind::AtPlace, {1});
    window.place = Place::Window;
    direct.clues = {window};
    std::vector<Case> cases = {
        {"one seat clue and a taken seat", direct, 1},
        {"a chain of left-of clues", RowOfThree({C(ClueKind::LeftOf, {1, 2}), C(ClueKind::LeftOf, {2, 3})}),
         2},
    };
    for (const auto& c : cases) {
        DeductionResult d = DeductionSolver(c.puzzle).Solve();
        ASSERT_TRUE(d.Solved()) << c.what;
        DifficultyRating r = DifficultyRating::FromTrace(d);
        EXPECT_EQ(r.tier, c.tier) << c.what;
        EXPECT_GT(r.score, 0) << c.what;
        for (const auto& round : d.rounds)
            EXPECT_GT(round.openMoves, 0) << c.what;
    }
}

int Eliminated(const DeductionResult& d, Rule rule) {
    int total = 0;
    for (const auto& round : d.rounds)
        total += round.eliminated[static_cast<int>(rule)];
    return total;
}

Clue AtPlace(ClueKind kind, int person, Place place) {
    Clue c = C(kind, {person});
    c.place = place;
    return c;
}

// Each puzzle has one solution that the steps below `rule`'s tier cannot reach:
// it is solved exactly when that rule is allowed, and the rule removed seats.
TEST(Solver, EachHigherRuleIsNeededBySomePuzzle) {
    // Persons 1 and 6 take the two ends, so person 2, kept from the windows (3-5),
    // has seat 2 left; three persons could still use five seats, so no simpler step sees it.
    Puzzle pigeonhole;
    pigeonhole.map = Row(6);
    pigeonhole.map.seats[0].tags = pigeonhole.map.seats[5].tags = 1u << static_cast<int>(Place::End);
    for (int s : {2, 3, 4})
        pigeonhole.map.seats[s].tags = 1u << static_cast<int>(Place::Window);
    pigeonhole.map.Finalize();
    pigeonhole.persons = {P(1, UnitType::男), P(2, UnitType::女), P(4, UnitType::猫), P(6, UnitType::狗)};
    pigeonhole.clues = {AtPlace(ClueKind::AtPlace, 1, Place::End),
                        AtPlace(ClueKind::AtPlace, 6, Place::End),
                        AtPlace(ClueKind::NotAtPlace, 2, Place::Window),
                        C(ClueKind::NotNextTo, {6, 2}),
                        C(ClueKind::NotNextTo, {4, 2}),
                        C(ClueKind::NotNextTo, {4, 6})};

    // "Every man has a woman beside him": the given man on seat 4 has seat 3 taken by the dog.
    Puzzle kind;
    kind.map = Row(6);
    kind.persons = {P(3, UnitType::狗, true), P(4, UnitType::男, true), P(5, UnitType::女)};
    Clue manBesideWoman;
    manBesideWoman.kind = ClueKind::KindNextTo;
    manBesideWoman.of = KindClass::Man;
    manBesideWoman.with = KindClass::Woman;
    kind.clues = {manBesideWoman};

    // Five persons fill a row of five; the relations alone stall, and only trying
    // a seat and following it to a contradiction settles the row.
    Puzzle refutation;
    refutation.map = Row(5);
    refutation.persons = {P(1, UnitType::女), P(2, UnitType::男), P(3, UnitType::男), P(4, UnitType::男),
                          P(5, UnitType::女)};
    refutation.clues = {C(ClueKind::NotNextTo, {1, 5}), C(ClueKind::NextTo, {2, 3}),
                        C(ClueKind::RightOf, {4, 3}), C(ClueKind::NotNextTo, {2, 5}),
                        C(ClueKind::RightOf, {5, 4})};

    struct Case {
        const char* what;
        const Puzzle& puzzle;
        Rule rule;
    };
    const Case cases[] = {
        {"pigeonhole", pigeonhole, Rule::Pigeonhole},
        {"kind rule", kind, Rule::KindRule},
        {"refutation", refutation, Rule::Refutation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LevelChecker::Check(c.puzzle).Passed());
        const int tier = DeductionSolver::TierOf(c.rule);
        EXPECT_FALSE(DeductionSolver(c.puzzle).Solve(tier - 1).Solved());
        DeductionResult d = DeductionSolver(c.puzzle).Solve(tier);
        ASSERT_TRUE(d.Solved());
        EXPECT_EQ(d.maxTier, tier);
        EXPECT_GT(Eliminated(d, c.rule), 0);
        // The other rule of the same tier did nothing: this one was the one needed.
        for (Rule other : {Rule::KindRule, Rule::Pigeonhole})
            if (other != c.rule && DeductionSolver::TierOf(other) == tier) {
                EXPECT_EQ(Eliminated(d, other), 0);
            }
        EXPECT_EQ(DifficultyRating::FromTrace(d).tier, tier);
    }
}

TEST(Solver, MaxTierLimitsTheSteps) {
    Puzzle p = RowOfThree({C(ClueKind::LeftOf, {1, 2}), C(ClueKind::LeftOf, {2, 3})});
    // The argument is the highest tier of step the solver may use. The chain is rated tier 2, so a
    // limit of 1 ends in a stall, not a contradiction, and a limit of 2 solves it.
    EXPECT_EQ(DeductionSolver(p).Solve(1).outcome, DeductionResult::Outcome::Stalled);
    EXPECT_TRUE(DeductionSolver(p).Solve(2).Solved());
}

} // namespace
} // namespace solver_test
