// The authoring operations: seat numbering, number labels, portraits.
#include "SolverFixtures.h"

#include "game/puzzle/solver/PortraitAssigner.h"
#include "game/puzzle/solver/SeatNumbering.h"

#include <gtest/gtest.h>

#include <set>

namespace solver_test {
namespace {

// A 2 × 3 grid, listed in a shuffled hierarchy order, numbered by position.
std::vector<int> NumberGrid(double columnStep) {
    // The shuffled listing makes sure the numbers come from position alone: if the order of the
    // list leaked into the result, cell (1, 1), listed first, would be numbered 1.
    const std::vector<std::pair<int, int>> cells = {{1, 1}, {0, 0}, {2, 0},
                                                    {0, 1}, {1, 0}, {2, 1}}; // (column, row)
    std::vector<std::pair<double, double>> positions;
    // The row is negated because y grows upwards: row 0 is the upper row and row 1 lies one unit
    // below it.
    for (auto [c, r] : cells)
        positions.emplace_back(c * columnStep, -r * 1.0);
    // Order gives back indices into positions, not numbers: order[0] is the index of the cell that
    // becomes seat 1.
    std::vector<int> order = SeatNumbering::Order(positions);
    // Seat number of each grid cell, read row by row: upper row then lower row.
    std::vector<int> numberOf(cells.size());
    // Turns that list round, from "which cell is k-th" to "which number has this cell". With
    // order[0] == 1, cell (0, 0) gets number 1.
    for (std::size_t k = 0; k < order.size(); ++k)
        numberOf[order[k]] = static_cast<int>(k) + 1;
    std::vector<int> grid(6);
    for (std::size_t i = 0; i < cells.size(); ++i)
        grid[cells[i].second * 3 + cells[i].first] = numberOf[i];
    return grid;
}

TEST(SeatNumbering, GridWithOneUnitBetweenColumns) {
    EXPECT_EQ(NumberGrid(1.0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The expected numbers fit a key of column distance plus five for each row down: the upper row has
// 0, 3, 6 and the lower row 5, 8, 11, so 5 is third and 6 fourth. With one unit between columns
// the upper row ends at 2, well before 5.
TEST(SeatNumbering, GridWithThreeUnitsBetweenColumns) {
    // A row step weighs only five column units: the lower-left seat comes before the upper-right.
    EXPECT_EQ(NumberGrid(3.0), (std::vector<int>{1, 2, 4, 3, 5, 6}));
}

TEST(SeatNumbering, RenumberRewritesLinesOppositesAndLevels) {
    SceneFile scene;
    // Hierarchy order: right seat (id 1) first, then left (id 2).
    Seat right, left;
    // Both seats keep the default y, so x alone decides the order, and it is the reverse of the
    // ids.
    right.id = 1, right.x = 2;
    left.id = 2, left.x = 0;
    scene.map.seats = {right, left};
    scene.map.lines = {{false, {2, 1}}};
    scene.map.opposite = {{1, 2}};
    LevelFile level;
    level.puzzle.persons = {P(1, UnitType::猫)};
    level.puzzle.clues = {C(ClueKind::AtPlace, {1})};
    // The levels are passed by pointer and changed in place together with the scene, since old id
    // 1 becomes 2 and old id 2 becomes 1 in both. A level left out of the list would keep pointing
    // at the old numbers.
    SeatNumbering::Renumber(scene, {&level});
    // The seat list itself is re-sorted too: the first entry is now the left seat.
    EXPECT_EQ(scene.map.seats[0].x, 0);
    EXPECT_EQ(scene.map.seats[0].id, 1);
    EXPECT_EQ(scene.map.lines[0].seats, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.puzzle.persons[0].number, 2) << "the cat belonged to the right-hand seat";
    EXPECT_EQ(level.puzzle.clues[0].persons, (std::vector<int>{2}));
}

TEST(SeatLabel, TurnedAndMirroredSeatsKeepTheNumberUprightAbove) {
    struct Case {
        float rot, sx, sy;
        float x, y, labelRot;
    };
    // The expected spot is in the seat's own space, so the seat's turn has to bring it back to
    // straight up: (0, -1) turned by 180 degrees and (1, 0) turned by 90 both land on (0, 1).
    const std::vector<Case> cases = {
        {180, 1, 1, 0, -1, -180}, // facing down: the label's local spot is below
        {90, 1, 1, 1, 0, -90},    // facing left
        {0, -1, 1, 0, 1, 0},      // mirrored: the label mirrors back
    };
    for (const auto& c : cases) {
        Seat seat;
        seat.rot = c.rot, seat.scaleX = c.sx, seat.scaleY = c.sy;
        SeatNumbering::AdjustLabel(seat);
        EXPECT_NEAR(seat.label.x, c.x, 1e-5) << c.rot;
        EXPECT_NEAR(seat.label.y, c.y, 1e-5) << c.rot;
        EXPECT_NEAR(seat.label.rot, c.labelRot, 1e-5) << c.rot;
        EXPECT_EQ(seat.label.scaleX * seat.scaleX, 1.0f) << "the number is never drawn mirrored";
    }
    Seat plain;
    SeatNumbering::AdjustLabel(plain);
    EXPECT_EQ(plain.label.y, 1);
}

TEST(Portraits, DistinctWithinALevel) {
    PortraitAssigner::Catalogue catalogue{{"Mao", {"Mao_1", "Mao_2", "Mao_3"}}, {"Nan", {"Nan_1"}}};
    // Three cats share exactly three cat portraits, so a single repeat would leave fewer than four
    // different icons, whatever the seed.
    std::vector<Person> persons = {P(1, UnitType::猫), P(2, UnitType::猫), P(3, UnitType::猫),
                                   P(4, UnitType::男)};
    engine::Random random(7);
    std::string why;
    ASSERT_TRUE(PortraitAssigner::Assign(persons, catalogue, random, why)) << why;
    std::set<std::string> icons;
    for (const auto& p : persons)
        icons.insert(p.icon);
    EXPECT_EQ(icons.size(), 4u);
    EXPECT_EQ(persons[3].icon, "Nan_1");
}

TEST(Portraits, TooFewEndsWithAnErrorAndChangesNothing) {
    PortraitAssigner::Catalogue catalogue{{"Mao", {"Mao_1"}}, {"Gou", {}}};
    // Two ways to run short: a second cat when the folder holds one portrait, and a dog whose
    // folder exists but is empty.
    for (UnitType second : {UnitType::猫, UnitType::狗}) {
        std::vector<Person> persons = {P(1, UnitType::猫), P(2, second)};
        // The first cat could be served from the catalogue, so this old value survives only if
        // nothing is written before every person has a portrait.
        persons[0].icon = "kept";
        engine::Random random(1);
        std::string why;
        EXPECT_FALSE(PortraitAssigner::Assign(persons, catalogue, random, why));
        EXPECT_NE(why.find("portraits"), std::string::npos) << why;
        EXPECT_EQ(persons[0].icon, "kept");
    }
}

} // namespace
} // namespace solver_test
