#pragma once
// Why a person dropped on a seat cannot sit there, in the player's terms: a
// clue the drop breaks outright given who is already seated, else the clues
// behind the deduction step that takes the seat from that person (or, for a
// seat refuted by assuming it, the clue the assumption runs into).
#include "Puzzle.h"

#include <string>
#include <utility>
#include <vector>

namespace game::solver {

struct DropExplanation {
    enum class Kind {
        None,    // nothing to tell (a malformed puzzle, an unknown person or seat, or the right seat)
        Breaks,  // the drop breaks `clues[0]` given the persons seated
        Deduced, // a deduction step over `clues` removes the seat
        Refuted  // assuming the seat runs into `clues[0]`
    };
    Kind kind = Kind::None;
    std::vector<int> clues; // clue indices into the puzzle, at most two
};

class DropExplainer {
public:
    // `seated`: (person number, seat number) of everyone on the map now, given persons included.
    static DropExplanation Explain(const Puzzle& puzzle, const std::vector<std::pair<int, int>>& seated,
                                   int personNumber, int seatNumber);
    // The clue texts (as the rows show them, without tags) in the bubble's sentence; `name` is the
    // person's name in this play. Empty for Kind::None.
    static std::string Sentence(const DropExplanation& explanation, const std::vector<std::string>& clueTexts,
                                const std::string& name);
};

} // namespace game::solver
