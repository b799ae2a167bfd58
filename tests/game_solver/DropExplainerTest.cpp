// Why a wrong drop is wrong: the clue a drop breaks outright, the clues of the
// deduction step that takes the seat, and the clue a refutation runs into.
#include "SolverFixtures.h"

#include "game/puzzle/solver/DropExplainer.h"

#include <gtest/gtest.h>

namespace solver_test {
namespace {

using Kind = DropExplanation::Kind;

// Also used for clues about one person that hold or fail as soon as that person is seated, whoever
// else is still open.
Clue PlaceClue(int person, Place place, ClueKind kind = ClueKind::AtPlace) {
    Clue c = C(kind, {person});
    c.place = place;
    return c;
}
Clue GroupClue(int person, const std::string& group) {
    Clue c = C(ClueKind::InGroup, {person});
    c.group = group;
    return c;
}
Clue KindClue(ClueKind kind, KindClass of, KindClass with) {
    Clue c;
    c.kind = kind;
    c.of = of;
    c.with = with;
    return c;
}

// Persons 1..n of mixed kinds, each belonging to its own seat.
Puzzle DropLevel(SeatMap map, int persons, std::vector<Clue> clues) {
    static const UnitType kinds[] = {UnitType::男,   UnitType::女,   UnitType::猫,   UnitType::狗,
                                     UnitType::老头, UnitType::老奶, UnitType::男孩, UnitType::女孩};
    Puzzle p;
    p.map = std::move(map);
    // Person i belongs on seat i, so the clues of each case must be true of that seating. On a row
    // of four this gives 男, 女, 猫, 狗 from left to right.
    for (int i = 1; i <= persons; ++i)
        p.persons.push_back(P(i, kinds[(i - 1) % 8]));
    p.clues = std::move(clues);
    return p;
}

struct DropCase {
    const char* what;
    Puzzle puzzle;
    // These persons already sit when the drop is made; the dropped person is not among them.
    std::vector<std::pair<int, int>> seated; // (person, seat)
    int person, seat;
    Kind kind;
    // Zero-based positions in the puzzle's clue list. They are compared in order, so {1, 0} and
    // {0, 1} are different answers.
    std::vector<int> clues;
};

// The three kinds differ in how much reasoning they need. Breaks is a clue made false by the
// persons who sit now, Deduced rules the seat out from clues about persons still open, and Refuted
// needs the seat to be assumed and followed to a contradiction.
TEST(DropExplainer, NamesTheClueBehindEachWrongDrop) {
    // For {1, 0}, person 5 on seat 2 would need 6 on seat 1 or 3, but clue 0 keeps 6 at the table,
    // so the clue about the dropped person comes first and its support second. In the last case 1
    // on seat 2 forces 2 to seat 3 and leaves seat 1 for 3; they are not neighbours, and clue 1 is
    // the one it runs into.
    const DropCase cases[] = {
        {"left of a seated person, dropped elsewhere",
         DropLevel(Row(4), 4, {C(ClueKind::NextTo, {3, 4}), C(ClueKind::LeftOf, {1, 2})}),
         {{2, 2}},
         1,
         3,
         Kind::Breaks,
         {1}},
        {"a one-person clue breaks as soon as the person sits",
         DropLevel(RowAndTable(), 8, {C(ClueKind::NextTo, {2, 3}), PlaceClue(1, Place::Window)}),
         {},
         1,
         2,
         Kind::Breaks,
         {1}},
        {"a kind clue: a cat dropped where its one neighbour is a seated woman, not a dog",
         DropLevel(Row(4), 4, {KindClue(ClueKind::KindNextTo, KindClass::Cat, KindClass::Dog)}),
         {{2, 2}, {4, 4}},
         3,
         1,
         Kind::Breaks,
         {0}},
        {"opposite someone not yet seated: the row has no seat across",
         DropLevel(RowAndTable(), 8, {C(ClueKind::Opposite, {5, 7})}),
         {},
         5,
         2,
         Kind::Deduced,
         {0}},
        {"next to someone whom another clue keeps at the table",
         DropLevel(RowAndTable(), 8, {GroupClue(6, "t1"), C(ClueKind::NextTo, {5, 6})}),
         {},
         5,
         2,
         Kind::Deduced,
         {1, 0}},
        {"the seat is taken by someone a clue puts there",
         DropLevel(RowAndTable(), 8, {PlaceClue(8, Place::Door)}),
         {},
         1,
         8,
         Kind::Deduced,
         {0}},
        {"only assuming the seat shows the contradiction",
         DropLevel(Row(3), 3, {C(ClueKind::LeftOf, {1, 2}), C(ClueKind::NextTo, {2, 3})}),
         {},
         1,
         2,
         Kind::Refuted,
         {1}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DropExplanation e = DropExplainer::Explain(c.puzzle, c.seated, c.person, c.seat);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.clues, c.clues);
    }
}

TEST(DropExplainer, NothingToTellForTheRightSeatOrASeatNoOneCanTake) {
    // In the last check, person 2 on seat 2 must still count although person 3 is listed there as
    // well: only with 2 seated does dropping 1 on seat 3 break LeftOf {1, 2} outright.
    const Puzzle p = DropLevel(Row(4), 4, {C(ClueKind::LeftOf, {1, 2}), C(ClueKind::LeftOf, {2, 3})});
    EXPECT_EQ(DropExplainer::Explain(p, {}, 1, 1).kind, Kind::None);       // its own seat
    EXPECT_EQ(DropExplainer::Explain(p, {{2, 2}}, 1, 2).kind, Kind::None); // a taken seat
    EXPECT_EQ(DropExplainer::Explain(p, {}, 9, 2).kind, Kind::None);       // no such person
    EXPECT_EQ(DropExplainer::Explain(p, {}, 1, 5).kind, Kind::None);       // no such seat
    // A seating the map cannot hold (two on one seat, a seat off the map) is read without it.
    EXPECT_EQ(DropExplainer::Explain(p, {{2, 2}, {3, 2}, {4, 9}}, 1, 3).kind, Kind::Breaks);
}

// The rows are the texts of the explanation's clues, already picked out and in the same order, not
// the level's full list: clue index 1 goes with a single row in the Refuted case. Breaks quotes
// the clue without naming the person, while the other two kinds end with who cannot sit there.
TEST(DropExplainer, SentencesQuoteTheRowsAndNameThePerson) {
    EXPECT_EQ(DropExplainer::Sentence({Kind::Breaks, {0}}, {"小明坐在小红左边"}, "小明"),
              "和「小明坐在小红左边」冲突");
    EXPECT_EQ(DropExplainer::Sentence({Kind::Deduced, {1, 0}}, {"甲挨着乙", "乙坐在主桌"}, "甲"),
              "根据「甲挨着乙」和「乙坐在主桌」，甲不能坐这里");
    EXPECT_EQ(DropExplainer::Sentence({Kind::Refuted, {1}}, {"乙挨着丙"}, "甲"),
              "根据「乙挨着丙」，甲不能坐这里");
    // A default explanation has nothing to tell, so the sentence stays empty even when rows are
    // passed.
    EXPECT_EQ(DropExplainer::Sentence({}, {"x"}, "甲"), "");
}

} // namespace
} // namespace solver_test
