/*
 * Turns a drop on a seat into at most two clue indices, and those into one sentence for the
 * player. Explain rebuilds the seating from person and seat numbers as zero-based indices, tests
 * the drop against the clues that involve the person, and asks the deduction solver only when none
 * of them is refuted. Sentence works from rendered texts alone, so the caller supplies them in the
 * order of `clues`.
 */
#include "DropExplainer.h"

#include "DeductionSolver.h"

#include <algorithm>

namespace game::solver {

DropExplanation DropExplainer::Explain(const Puzzle& puzzle, const std::vector<std::pair<int, int>>& seated,
                                       int personNumber, int seatNumber) {
    DropExplanation out;
    const int person = puzzle.IndexOf(personNumber);
    const int seats = puzzle.map.SeatCount();
    const int seat = seatNumber - 1;
    // A person's number is also the number of their right seat, so equal numbers leave nothing to
    // explain.
    if (!puzzle.ValidateShape().empty() || person < 0 || seat < 0 || seat >= seats ||
        seatNumber == personNumber)
        return out;
    Seating now(puzzle.PersonCount(), seats);
    for (auto [number, at] : seated) {
        const int p = puzzle.IndexOf(number);
        // The dropped person's own entry is skipped, so the drop is judged as if they had left
        // their old seat. When a person or seat appears twice, the first entry wins.
        if (p < 0 || p == person || at < 1 || at > seats || now.personAt[at - 1] >= 0 || now.seatOf[p] >= 0)
            continue; // not a seating the map can hold: left out
        now.Place(p, at - 1);
    }
    if (now.personAt[seat] >= 0) return out;
    // Copied before the trial placement, because WhyNot expects the person to be still open (-1).
    const std::vector<int> before = now.seatOf;

    // 1. A clue about the person that the drop breaks outright.
    now.Place(person, seat);
    for (int c = 0; c < static_cast<int>(puzzle.clues.size()); ++c) {
        const Clue& clue = puzzle.clues[c];
        const std::vector<int> involved = clue.Involved(puzzle);
        if (std::find(involved.begin(), involved.end(), person) == involved.end()) continue;
        if (clue.Refuted(puzzle, now)) {
            out.kind = DropExplanation::Kind::Breaks;
            out.clues = {c};
            return out;
        }
    }
    // 2. The deduction from the seats taken before the drop.
    const SeatReason reason = DeductionSolver(puzzle).WhyNot(before, person, seat);
    if (reason.kind == SeatReason::Kind::None || reason.clues.empty()) return out;
    out.kind = reason.kind == SeatReason::Kind::Refuted ? DropExplanation::Kind::Refuted
                                                        : DropExplanation::Kind::Deduced;
    out.clues = reason.clues;
    // The deciding clue comes first in the list, so cutting to one keeps it; the list is known to
    // be non-empty here.
    if (out.kind == DropExplanation::Kind::Refuted) out.clues.resize(1);
    if (out.clues.size() > 2) out.clues.resize(2);
    return out;
}

std::string DropExplainer::Sentence(const DropExplanation& explanation,
                                    const std::vector<std::string>& clueTexts, const std::string& name) {
    if (explanation.kind == DropExplanation::Kind::None || clueTexts.empty()) return {};
    if (explanation.kind == DropExplanation::Kind::Breaks) return "和「" + clueTexts.front() + "」冲突";
    std::string quoted;
    for (std::size_t i = 0; i < clueTexts.size() && i < 2; ++i)
        quoted += (i ? "和「" : "「") + clueTexts[i] + "」";
    return "根据" + quoted + "，" + name + "不能坐这里";
}

} // namespace game::solver
