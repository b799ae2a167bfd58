#pragma once
// A level as the solvers see it: the seat map, the persons (each belongs to
// the seat whose number is its person number) and the clues.
#include "Clue.h"
#include "PersonKinds.h"
#include "SeatMap.h"

#include <string>
#include <vector>

namespace game::solver {

struct Person {
    int number = 0; // = its seat number
    UnitType kind = UnitType::男;
    NameType nameType = NameType::男人;
    std::string customName;
    bool given = false; // seated when the level starts
    std::string icon;   // portrait name in its folder, e.g. "Mao_3"
    std::string info;   // authoring note
};

// Who sits where during solving: seat index per person and person index per seat (-1 = none).
struct Seating {
    std::vector<int> seatOf;
    std::vector<int> personAt;
    Seating() = default;
    Seating(int persons, int seats) : seatOf(persons, -1), personAt(seats, -1) {}
    void Place(int person, int seat) {
        seatOf[person] = seat;
        personAt[seat] = person;
    }
    void Clear(int person) {
        personAt[seatOf[person]] = -1;
        seatOf[person] = -1;
    }
};

class Puzzle {
public:
    SeatMap map;
    std::vector<Person> persons;
    std::vector<Clue> clues;

    // What the solvers cannot read: a map not finalized, persons off the map or sharing a seat,
    // clues naming the wrong number of persons or persons not in the level, or a missing group.
    // Every solver checks this before solving.
    std::vector<std::string> ValidateShape() const;
    // The shape, then what a playable level also needs: names, places and kinds the clues speak
    // of, texts that match their clues, and no clue only about given persons.
    std::vector<std::string> Validate() const;
    // Index of the person with this number, or -1.
    int IndexOf(int number) const;
    int PersonCount() const { return static_cast<int>(persons.size()); }
    // Persons whose kind belongs to the class.
    std::vector<int> PersonsOf(KindClass c) const;
    // The seating the level intends: every person on its own seat.
    Seating Intended() const;
    // The same puzzle with a subset of the clues.
    Puzzle WithClues(const std::vector<int>& clueIndices) const;
};

} // namespace game::solver
