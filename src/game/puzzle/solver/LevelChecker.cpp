/*
 * Judges a level in stages: validation, the level's own seating against each clue, an exhaustive
 * count, then the deduction solver and the rating. Validation errors, no solution or several
 * solutions end the check early and leave deduction and rating at their defaults. Other problems
 * are only added to the errors, so one report can hold several. The helpers put clues and seatings
 * into words, numbering clues from 1.
 */
#include "LevelChecker.h"

#include "ClueText.h"

#include <fmt/format.h>

#include <numeric>

namespace game::solver {
namespace {

bool Solvable(const Puzzle& puzzle, const std::vector<int>& clues) {
    // The search keeps a reference to the puzzle it is given, so the reduced copy has to live
    // until Count returns.
    Puzzle subset = puzzle.WithClues(clues);
    return ExhaustiveSearch(subset).Count(1).count > 0;
}

std::string PersonLabel(const Person& p) {
    return fmt::format("{}号({})", p.number, PersonKinds::UnitTypeName(p.kind));
}

} // namespace

std::string LevelChecker::DescribeClue(const Puzzle& puzzle, int clueIndex) {
    const Clue& clue = puzzle.clues[clueIndex];
    std::vector<std::string> names;
    for (int number : clue.NamePersonIDs()) {
        int i = puzzle.IndexOf(number);
        // A number that matches no person still gets a label, just without the kind.
        names.push_back(i >= 0 ? PersonLabel(puzzle.persons[i]) : fmt::format("{}号", number));
    }
    return fmt::format("clue {} ({}): {}", clueIndex + 1, Clue::KindName(clue.kind),
                       ClueText::Fill(ClueText::Render(clue, puzzle), names));
}

std::string LevelChecker::DescribeSolution(const Puzzle& puzzle, const std::vector<int>& seatOf) {
    std::vector<std::string> parts;
    // Given persons sit the same in every solution, so listing them would not help to tell two
    // solutions apart.
    for (int p = 0; p < puzzle.PersonCount(); ++p)
        if (!puzzle.persons[p].given)
            parts.push_back(fmt::format("{}→座位{}", PersonLabel(puzzle.persons[p]), seatOf[p]));
    return fmt::format("{}", fmt::join(parts, ", "));
}

// Returns a set of clues that clash together but not once any one of them is removed, or an empty
// list when the puzzle has a solution. If only clues 1 and 3 of 0 to 3 clash, 0 is dropped, 1
// kept, 2 dropped and 3 kept, giving {1, 3}. One pass is enough: a clue needed in a larger set is
// still needed after others are dropped.
std::vector<int> LevelChecker::ConflictingClues(const Puzzle& puzzle) {
    std::vector<int> kept(puzzle.clues.size());
    std::iota(kept.begin(), kept.end(), 0);
    if (Solvable(puzzle, kept)) return {};
    // Deletion filter: drop every clue whose absence still leaves no solution.
    for (std::size_t i = 0; i < kept.size();) {
        std::vector<int> without = kept;
        without.erase(without.begin() + static_cast<long>(i));
        // After a drop the next clue slides into position i, so i advances only when the clue is
        // kept.
        if (!Solvable(puzzle, without))
            kept = std::move(without);
        else
            ++i;
    }
    return kept;
}

CheckReport LevelChecker::Check(const Puzzle& puzzle) {
    CheckReport report;
    report.errors = puzzle.Validate();
    if (!report.errors.empty()) return report;

    const Seating intended = puzzle.Intended();
    for (std::size_t c = 0; c < puzzle.clues.size(); ++c)
        if (!puzzle.clues[c].Holds(puzzle, intended))
            report.errors.push_back(fmt::format("{} is false for the level's own seating",
                                                DescribeClue(puzzle, static_cast<int>(c))));

    // Two is the smallest limit that tells none, one and several apart. Without a node budget the
    // search runs to its end, so a count of one proves uniqueness.
    SearchResult search = ExhaustiveSearch(puzzle).Count(2);
    report.solutions = search.count;
    report.examples = search.solutions;
    if (search.count == 0) {
        report.conflict = ConflictingClues(puzzle);
        std::string lines;
        for (int c : report.conflict)
            lines += "\n    " + DescribeClue(puzzle, c);
        report.errors.push_back("no seating satisfies the clues; these clues contradict each other:" + lines);
        return report;
    }
    if (search.count > 1) {
        report.errors.push_back(fmt::format(
            "the clues allow more than one seating:\n    solution 1: {}\n    solution 2: {}",
            DescribeSolution(puzzle, search.solutions[0]), DescribeSolution(puzzle, search.solutions[1])));
        return report;
    }

    // The level's own seating puts each person on the seat with their number, listed in person
    // order just like a search solution.
    std::vector<int> own(puzzle.PersonCount());
    for (int p = 0; p < puzzle.PersonCount(); ++p)
        own[p] = puzzle.persons[p].number;
    if (search.solutions[0] != own)
        report.errors.push_back("the clues' only seating is not the level's own: " +
                                DescribeSolution(puzzle, search.solutions[0]));

    // Tier 4 allows every step, including refutation. Rating an unsolved result is harmless, since
    // FromTrace then returns zeros.
    report.deduction = DeductionSolver(puzzle).Solve(4);
    report.rating = DifficultyRating::FromTrace(report.deduction);
    if (!report.deduction.Solved()) {
        report.errors.push_back(
            report.deduction.outcome == DeductionResult::Outcome::Contradiction
                ? "the deduction solver found a contradiction although the search found a solution"
                : "the deduction solver gets stuck: the level cannot be solved without guessing");
    } else if (report.deduction.seatOf != search.solutions[0]) {
        report.errors.push_back("the deduction solver and the search disagree on the solution");
    }
    return report;
}

} // namespace game::solver
