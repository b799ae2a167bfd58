/*
 * Counts the seatings that fit all clues by depth-first backtracking over a single shared Seating.
 * Count seats the given persons and tests the clues once, then Search seats one open person per
 * level and recurses. Each placement, including the trial ones in Fits, is undone before the next,
 * so the seating always matches the current branch. The result object is shared by the whole
 * recursion, which makes the limit and the node budget apply to the entire tree.
 */
#include "ExhaustiveSearch.h"

#include <algorithm>
#include <bit>

namespace game::solver {

ExhaustiveSearch::ExhaustiveSearch(const Puzzle& puzzle)
    : puzzle_(puzzle), errors_(puzzle.ValidateShape()), cluesOf_(puzzle.PersonCount()) {
    if (!errors_.empty()) return;
    for (std::size_t c = 0; c < puzzle.clues.size(); ++c) {
        involved_.push_back(puzzle.clues[c].Involved(puzzle));
        // Inverts the clue lists, so that Fits retests just the clues a placement can affect.
        for (int p : involved_.back())
            cluesOf_[p].push_back(static_cast<int>(c));
    }
}

bool ExhaustiveSearch::Fits(int person, int seat, Seating& seating) const {
    seating.Place(person, seat);
    bool ok = true;
    for (int c : cluesOf_[person]) {
        if (puzzle_.clues[c].Refuted(puzzle_, seating)) {
            ok = false;
            break;
        }
    }
    // Reached on success and failure alike: Search relies on getting its seating back unchanged.
    seating.Clear(person);
    return ok;
}

SearchResult ExhaustiveSearch::Count(int limit, std::uint64_t maxNodes) const {
    SearchResult result;
    if (!errors_.empty()) {
        result.errors = errors_;
        return result;
    }
    const int n = puzzle_.PersonCount();
    Seating seating(n, puzzle_.map.SeatCount());
    int open = n;
    for (int p = 0; p < n; ++p) {
        if (!puzzle_.persons[p].given) continue;
        int seat = puzzle_.persons[p].number - 1;
        // A given person sits on the seat with their own number. If that seat is off the map or
        // already taken, the count stays zero.
        if (seat < 0 || seat >= puzzle_.map.SeatCount() || seating.personAt[seat] >= 0) return result;
        seating.Place(p, seat);
        --open;
    }
    // Fits later looks only at clues about the person being placed, so clues already broken by the
    // given persons must be caught here.
    for (const Clue& clue : puzzle_.clues)
        if (clue.Refuted(puzzle_, seating)) return result;
    Search(seating, open, result, limit, maxNodes);
    return result;
}

void ExhaustiveSearch::Search(Seating& seating, int open, SearchResult& result, int limit,
                              std::uint64_t maxNodes) const {
    const int n = puzzle_.PersonCount();
    if (open == 0) {
        // Every clue was tested as its last person sat down; test all once more on the full seating.
        for (const Clue& clue : puzzle_.clues)
            if (!clue.Holds(puzzle_, seating)) return;
        std::vector<int> solution(n);
        for (int p = 0; p < n; ++p)
            solution[p] = seating.seatOf[p] + 1;
        result.solutions.push_back(std::move(solution));
        ++result.count;
        return;
    }
    // Look ahead: the open person with the fewest fitting seats goes next.
    int best = -1, bestCount = 0;
    SeatMask bestSeats = 0;
    for (int p = 0; p < n; ++p) {
        if (seating.seatOf[p] >= 0) continue;
        SeatMask seats = 0;
        for (int s = 0; s < puzzle_.map.SeatCount(); ++s)
            if (seating.personAt[s] < 0 && Fits(p, s, seating)) seats |= SeatBit(s);
        const int count = std::popcount(seats);
        // A person without any fitting seat makes this branch hopeless, whatever the others do.
        if (count == 0) return;
        if (best < 0 || count < bestCount) best = p, bestCount = count, bestSeats = seats;
        // One seat is a forced move and no count can beat it, so the remaining persons need not be
        // scanned; a dead end among them shows up one level deeper.
        if (count == 1) break;
    }
    // Clearing the lowest set bit walks the seats in ascending order: 0b10100 gives seat index 2,
    // then 4.
    for (SeatMask m = bestSeats; m && result.count < limit; m &= m - 1) {
        // The node count never falls, so once the budget is spent, callers up the stack stop at
        // their next seat too.
        if (maxNodes && result.nodes >= maxNodes) {
            result.finished = false;
            return;
        }
        ++result.nodes;
        seating.Place(best, std::countr_zero(m));
        Search(seating, open - 1, result, limit, maxNodes);
        seating.Clear(best);
    }
}

} // namespace game::solver
