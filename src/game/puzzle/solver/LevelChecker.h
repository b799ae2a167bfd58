#pragma once
// Everything `seatwise-levels check` asks of one level: well-formed, the
// level's own seating satisfies every clue, exactly one solution by the
// exhaustive search, and the deduction solver reaches that same solution.
#include "DeductionSolver.h"
#include "DifficultyRating.h"
#include "ExhaustiveSearch.h"
#include "Puzzle.h"

#include <string>
#include <vector>

namespace game::solver {

struct CheckReport {
    std::vector<std::string> errors;        // empty = the level passes
    int solutions = -1;                     // by the search, up to 2; -1 when not searched
    std::vector<std::vector<int>> examples; // up to two solutions (seat number per person)
    std::vector<int> conflict;              // for an impossible level: a smallest contradicting clue set
    DeductionResult deduction;
    DifficultyRating rating;
    bool Passed() const { return errors.empty(); }
};

class LevelChecker {
public:
    static CheckReport Check(const Puzzle& puzzle);
    // A set of clues with no solution from which no clue can be left out (indices, ascending).
    static std::vector<int> ConflictingClues(const Puzzle& puzzle);
    // Human-readable lines: a solution as "seat ← person".
    static std::string DescribeSolution(const Puzzle& puzzle, const std::vector<int>& seatOf);
    static std::string DescribeClue(const Puzzle& puzzle, int clueIndex);
};

} // namespace game::solver
