#pragma once
// Small maps and puzzles built in code for the solver tests.
#include "game/puzzle/solver/Puzzle.h"

#include <initializer_list>
#include <string>

namespace solver_test {

using namespace game::solver;

// A row of four facing up (seats 1-4: window at 1, ends 1 and 4, group "row1")
// and a round table of four (seats 5-8, counter-clockwise 5→6→7→8, group "t1",
// door at 8). Opposite pairs 5-7 and 6-8.
inline SeatMap RowAndTable() {
    SeatMap map;
    for (int i = 1; i <= 8; ++i) {
        Seat s;
        s.id = i;
        s.group = i <= 4 ? "row1" : "t1";
        map.seats.push_back(s);
    }
    map.seats[0].tags = (1u << static_cast<int>(Place::Window)) | (1u << static_cast<int>(Place::End));
    map.seats[3].tags = 1u << static_cast<int>(Place::End);
    map.seats[7].tags = 1u << static_cast<int>(Place::Door);
    map.lines = {{false, {1, 2, 3, 4}}, {true, {5, 6, 7, 8}}};
    map.opposite = {{5, 7}, {6, 8}};
    map.groups = {{"row1", "第一排"}, {"t1", "主桌"}};
    map.groupUnit = "排";
    map.Finalize();
    return map;
}

inline SeatMap Row(int n) {
    SeatMap map;
    SeatLine line;
    for (int i = 1; i <= n; ++i) {
        Seat s;
        s.id = i;
        map.seats.push_back(s);
        line.seats.push_back(i);
    }
    map.lines = {line};
    map.Finalize();
    return map;
}

inline Person P(int number, UnitType kind, bool given = false) {
    Person p;
    p.number = number;
    p.kind = kind;
    p.nameType = PersonKinds::DefaultNameType(kind);
    if (p.nameType == NameType::自定义) p.customName = "特别" + std::to_string(number);
    p.given = given;
    return p;
}

inline Clue C(ClueKind kind, std::initializer_list<int> persons) {
    Clue c;
    c.kind = kind;
    c.persons = persons;
    return c;
}

} // namespace solver_test
