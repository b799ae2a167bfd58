#pragma once
// The independent checker: backtracking over who sits where, testing each
// clue's meaning (its predicate) as soon as it can no longer come true. It
// shares no reasoning with the deduction solver, only the clue predicates.
// To stay fast it looks one step ahead: before each choice it tries every
// free seat for every open person against the clues that choice would
// complete, and continues with the person that has the fewest seats left.
#include "Puzzle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::solver {

struct SearchResult {
    int count = 0;                           // solutions found, up to the limit
    std::vector<std::vector<int>> solutions; // seat number per person, one list per solution
    std::uint64_t nodes = 0;                 // placements tried
    bool finished = true;                    // false when the node budget ran out first
    std::vector<std::string> errors;         // a malformed puzzle (Puzzle::ValidateShape): not searched
};

class ExhaustiveSearch {
public:
    // A malformed puzzle is kept only to be reported by Count.
    explicit ExhaustiveSearch(const Puzzle& puzzle);
    // Counts solutions (none, with `errors`, for a malformed puzzle), stopping once `limit` are found or
    // after `maxNodes` placements (0 = no budget).
    SearchResult Count(int limit = 2, std::uint64_t maxNodes = 0) const;

private:
    void Search(Seating& seating, int open, SearchResult& result, int limit, std::uint64_t maxNodes) const;
    // No clue about `person` is refuted with it on `seat`.
    bool Fits(int person, int seat, Seating& seating) const;

    const Puzzle& puzzle_;
    std::vector<std::string> errors_;
    std::vector<std::vector<int>> involved_; // per clue
    std::vector<std::vector<int>> cluesOf_;  // per person
};

} // namespace game::solver
