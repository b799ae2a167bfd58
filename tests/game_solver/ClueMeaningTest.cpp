// What each clue kind means on a map with a row and a round table, and the
// Chinese text it is shown with.
#include "SolverFixtures.h"

#include "game/puzzle/solver/ClueText.h"

#include <gtest/gtest.h>

namespace solver_test {
namespace {

// Person n on seat n: 1 男孩, 2 老奶, 3 猫, 4 女孩 in the row; 5 男, 6 女, 7 狗, 8 老头 at the table.
Puzzle Seated() {
    Puzzle p;
    p.map = RowAndTable();
    const UnitType kinds[] = {UnitType::男孩, UnitType::老奶, UnitType::猫, UnitType::女孩,
                              UnitType::男,   UnitType::女,   UnitType::狗, UnitType::老头};
    // Person number and seat number are the same here, so the numbers in a clue below can be read
    // directly as seats.
    for (int i = 0; i < 8; ++i)
        p.persons.push_back(P(i + 1, kinds[i]));
    return p;
}

Clue At(ClueKind kind, int person, Place place) {
    Clue c = C(kind, {person});
    c.place = place;
    return c;
}
// The group stays empty for SameGroup, which compares the seats of its persons and names no group.
Clue Group(ClueKind kind, std::initializer_list<int> persons, const char* group = "") {
    Clue c = C(kind, persons);
    c.group = group;
    return c;
}
// Kind clues name classes, not persons, so the persons list stays empty. KindNotAtPlace needs only
// one class and the place; the cases below mostly repeat that class as the second one.
Clue Kinds(ClueKind kind, KindClass of, KindClass with, Place place = Place::End) {
    Clue c;
    c.kind = kind;
    c.of = of;
    c.with = with;
    c.place = place;
    return c;
}

struct MeaningCase {
    const char* what;
    Clue clue;
    bool holds;
};

// The order of the persons matters: LeftOf {1, 2} puts 1 at the left hand of 2, and Between takes
// the middle person first, with the two neighbours in either order. Consecutive numbers are not
// enough for neighbours: seats 4 and 5 belong to different lines, while 8 and 5 close the ring.
TEST(ClueMeaning, EachKindOnRowsAndTables) {
    // Kind clues speak of every member of the first class. The children sit on 1 and 4, and only
    // seat 1 has the old woman on 2 beside it, so the clue fails for all. The elders on 2 and 8
    // each have an animal beside them, the cat on 3 and the dog on 7, so that one holds. The
    // animals are on 3 and 7, neither of which counts as an end: 3 is inside the row and 7 is at
    // the round table.
    const std::vector<MeaningCase> cases = {
        {"row: 1 at 2's left hand", C(ClueKind::LeftOf, {1, 2}), true},
        {"row: 2 at 1's right hand", C(ClueKind::RightOf, {2, 1}), true},
        {"row: 2 is not at 1's left", C(ClueKind::LeftOf, {2, 1}), false},
        {"row: left of means immediately", C(ClueKind::LeftOf, {1, 3}), false},
        {"ring: counter-clockwise is to the right", C(ClueKind::RightOf, {6, 5}), true},
        {"ring: the last seat's right is the first", C(ClueKind::RightOf, {5, 8}), true},
        {"ring: and the first's left is the last", C(ClueKind::LeftOf, {8, 5}), true},
        {"next to within a row", C(ClueKind::NextTo, {3, 4}), true},
        {"next to never across lines", C(ClueKind::NextTo, {4, 5}), false},
        {"next to round the ring", C(ClueKind::NextTo, {5, 8}), true},
        {"not next to", C(ClueKind::NotNextTo, {1, 3}), true},
        {"not next to, but they are", C(ClueKind::NotNextTo, {1, 2}), false},
        {"opposite across the table", C(ClueKind::Opposite, {5, 7}), true},
        {"opposite is symmetric", C(ClueKind::Opposite, {7, 5}), true},
        {"neighbours are not opposite", C(ClueKind::Opposite, {5, 6}), false},
        {"a row has no opposite", C(ClueKind::Opposite, {1, 4}), false},
        {"between, either order", C(ClueKind::Between, {2, 3, 1}), true},
        {"between in the ring", C(ClueKind::Between, {5, 6, 8}), true},
        {"nobody is between at the end of a row", C(ClueKind::Between, {1, 2, 4}), false},
        {"between needs both neighbours", C(ClueKind::Between, {3, 2, 1}), false},
        {"at the table", Group(ClueKind::InGroup, {5}, "t1"), true},
        {"not at the table", Group(ClueKind::InGroup, {1}, "t1"), false},
        {"same row", Group(ClueKind::SameGroup, {1, 4}), true},
        {"row and table differ", Group(ClueKind::SameGroup, {4, 5}), false},
        {"at the window", At(ClueKind::AtPlace, 1, Place::Window), true},
        {"not at the window", At(ClueKind::AtPlace, 2, Place::Window), false},
        {"at the end of the row", At(ClueKind::AtPlace, 4, Place::End), true},
        {"not at an end", At(ClueKind::NotAtPlace, 2, Place::End), true},
        {"at the door", At(ClueKind::AtPlace, 8, Place::Door), true},
        {"the cat has an old woman beside it",
         Kinds(ClueKind::KindNextTo, KindClass::Cat, KindClass::OldWoman), true},
        {"the dog has none", Kinds(ClueKind::KindNextTo, KindClass::Dog, KindClass::OldWoman), false},
        {"every child: only one of two has one",
         Kinds(ClueKind::KindNextTo, KindClass::Child, KindClass::OldWoman), false},
        {"every elder has an animal beside", Kinds(ClueKind::KindNextTo, KindClass::Elder, KindClass::Animal),
         true},
        {"no cat beside a dog", Kinds(ClueKind::KindNotNextTo, KindClass::Cat, KindClass::Dog), true},
        {"the dog sits beside the old man", Kinds(ClueKind::KindNotNextTo, KindClass::Dog, KindClass::OldMan),
         false},
        {"no two children together", Kinds(ClueKind::KindNotNextTo, KindClass::Child, KindClass::Child),
         true},
        {"children at the ends",
         Kinds(ClueKind::KindNotAtPlace, KindClass::Child, KindClass::Child, Place::End), false},
        {"no animal at an end",
         Kinds(ClueKind::KindNotAtPlace, KindClass::Animal, KindClass::Animal, Place::End), true},
        {"the old man at the door",
         Kinds(ClueKind::KindNotAtPlace, KindClass::OldMan, KindClass::OldMan, Place::Door), false},
    };
    const Puzzle p = Seated();
    // The intended seating puts each person on the seat of the same number, so nobody is open and
    // every clue has a definite answer.
    const Seating seating = p.Intended();
    for (const auto& c : cases) {
        EXPECT_EQ(c.clue.Holds(p, seating), c.holds) << c.what;
        // On a full seating "already false" is the same as "false".
        EXPECT_EQ(c.clue.Refuted(p, seating), !c.holds) << c.what;
    }
}

TEST(ClueMeaning, PartialSeatingsRefuteOnlyWhatIsSettled) {
    const Puzzle p = Seated();
    // Starts with nobody seated. Place takes zero-based indices, person first and then seat, while
    // clues use numbers from 1: Place(2, 1) is person 3 on seat 2.
    Seating partial(p.PersonCount(), p.map.SeatCount());
    partial.Place(0, 0); // the boy on seat 1, an end
    EXPECT_TRUE(
        Kinds(ClueKind::KindNotAtPlace, KindClass::Child, KindClass::Child, Place::End).Refuted(p, partial));
    // Seat 1 has no seat to its left, so the clue can no longer come true, yet Refuted does not
    // say so: it judges by who is seated, not by looking ahead to where person 2 could still go.
    EXPECT_FALSE(C(ClueKind::LeftOf, {2, 1}).Refuted(p, partial)) << "person 2 is still open";
    EXPECT_FALSE(Kinds(ClueKind::KindNextTo, KindClass::Child, KindClass::OldWoman).Refuted(p, partial))
        << "seat 2 is still free";
    // Seat 2 was the boy's only neighbouring seat and now holds a cat. One child without an old
    // woman is enough to refute a clue about every child, so the girl need not be seated.
    partial.Place(2, 1); // the cat beside him, and the row's other child still open
    EXPECT_TRUE(Kinds(ClueKind::KindNextTo, KindClass::Child, KindClass::OldWoman).Refuted(p, partial));
}

TEST(ClueMeaning, TextsNameTheSittersOwnHand) {
    const Puzzle p = Seated();
    // Each star stands for a name, in the order of the clue's persons. The puzzle is needed
    // besides the clue: the clue carries only the id t1, but the sentence says 主桌. There is one
    // cat but two children here, and the two KindNextTo sentences differ accordingly.
    const std::vector<std::pair<Clue, std::string>> cases = {
        {C(ClueKind::LeftOf, {1, 2}), "*坐在*的左手边"},
        {C(ClueKind::RightOf, {1, 2}), "*坐在*的右手边"},
        {C(ClueKind::Between, {2, 1, 3}), "*坐在*和*中间"},
        {Group(ClueKind::InGroup, {5}, "t1"), "*坐在主桌"},
        {Group(ClueKind::SameGroup, {1, 4}), "*和*坐在同一排"},
        {At(ClueKind::NotAtPlace, 2, Place::Window), "*不坐在窗边"},
        {Kinds(ClueKind::KindNextTo, KindClass::Cat, KindClass::OldWoman), "猫的旁边坐着一位老奶奶"},
        {Kinds(ClueKind::KindNextTo, KindClass::Child, KindClass::OldWoman), "每个孩子的旁边都坐着老奶奶"},
        {Kinds(ClueKind::KindNotNextTo, KindClass::Child, KindClass::Child), "没有两个孩子挨着坐"},
        {Kinds(ClueKind::KindNotAtPlace, KindClass::Child, KindClass::Child, Place::End),
         "没有孩子坐在一排的最边上"},
    };
    for (const auto& [clue, text] : cases) {
        EXPECT_EQ(ClueText::Render(clue, p), text);
        // Counting bytes works on this UTF-8 text because no byte of a multi-byte character can
        // equal the ASCII star. Sentences about kinds must have no star, matching their empty name
        // list.
        std::size_t stars = std::count(text.begin(), text.end(), '*');
        EXPECT_EQ(stars, clue.NamePersonIDs().size()) << text;
    }
    // The names fill the stars from left to right, so the first name is the person the clue is
    // about.
    EXPECT_EQ(ClueText::Fill("*坐在*的左手边", {"李明", "咪咪"}), "李明坐在咪咪的左手边");
}

TEST(ClueMeaning, ConditionPersonsOfKindClues) {
    const Puzzle p = Seated();
    // Both classes count for a neighbour clue: the old woman is person 2 and the cat person 3,
    // listed in ascending order and not by class.
    EXPECT_EQ(Kinds(ClueKind::KindNextTo, KindClass::Cat, KindClass::OldWoman).ConditionPersonIDs(p),
              (std::vector<int>{2, 3}));
    // The second class is set to OldWoman on purpose: person 2 must not appear, because a place
    // clue depends on its first class alone.
    EXPECT_EQ(Kinds(ClueKind::KindNotAtPlace, KindClass::Child, KindClass::OldWoman).ConditionPersonIDs(p),
              (std::vector<int>{1, 4}));
    // The children are condition persons, but the sentence names nobody, so the two lists must be
    // kept apart.
    EXPECT_TRUE(Kinds(ClueKind::KindNotAtPlace, KindClass::Child, KindClass::Child).NamePersonIDs().empty());
}

} // namespace
} // namespace solver_test
