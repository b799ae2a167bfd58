#pragma once
// One clue: a kind, the persons it names (by person number = seat number)
// and its parameters. Its meaning is the predicate `Holds` over a seating.
#include "PersonKinds.h"
#include "SeatMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::solver {

class Puzzle;
struct Seating;

enum class ClueKind {
    LeftOf,        // A sits immediately at B's left hand
    RightOf,       // A sits immediately at B's right hand
    NextTo,        // A and B are neighbours in one line
    NotNextTo,     // A and B are not neighbours
    Opposite,      // A sits across from B
    Between,       // A's two neighbours are B and C
    InGroup,       // A sits in a row / at a table
    SameGroup,     // A and B sit in the same row / at the same table
    AtPlace,       // A sits at the window / the door / the end of a row
    NotAtPlace,    // A does not
    KindNextTo,    // every person of class `of` has a neighbour of class `with`
    KindNotNextTo, // no person of class `of` sits next to one of class `with`
    KindNotAtPlace // no person of class `of` sits at the place
};
inline constexpr int kClueKindCount = 13;

struct Clue {
    ClueKind kind = ClueKind::NextTo;
    std::vector<int> persons; // person numbers, in the order the text names them
    std::string group;        // InGroup
    Place place = Place::Window;
    KindClass of = KindClass::Man, with = KindClass::Man;
    std::string text; // optional hand-written text; generated when empty

    static std::optional<ClueKind> ParseKind(std::string_view name);
    static std::string_view KindName(ClueKind kind);
    static std::optional<Place> ParsePlace(std::string_view name);
    static std::string_view PlaceName(Place place);
    // How many persons the kind names.
    static int PersonArity(ClueKind kind);
    static bool IsKindClue(ClueKind kind);

    // Person indices (into the puzzle) the clue's truth depends on.
    std::vector<int> Involved(const Puzzle& puzzle) const;
    // Person numbers whose names fill the "*" places (`NamePersonID`).
    std::vector<int> NamePersonIDs() const;
    // Person numbers that must all be seated for the clue to be done (`ConditionPersonID`).
    std::vector<int> ConditionPersonIDs(const Puzzle& puzzle) const;
    // The meaning: true when the clue holds. Every involved person must be seated.
    bool Holds(const Puzzle& puzzle, const Seating& seating) const;
    // On a partial seating: the clue is already false, whatever the persons
    // still open do. (A clue is refuted on a full seating exactly when it does not hold.)
    bool Refuted(const Puzzle& puzzle, const Seating& seating) const;

    bool operator==(const Clue& other) const = default;
};

} // namespace game::solver
