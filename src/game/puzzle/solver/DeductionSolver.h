#pragma once
// The deduction solver: narrows each person's candidate seats with named
// reasoning steps, easiest first, and never guesses. Its trace of rounds
// (which step was needed, how many persons it could move on) rates a level.
#include "Puzzle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::solver {

enum class Rule {
    Direct,     // a clue about one person's seat (row, window, door, end)
    Taken,      // a seat already holds someone
    OnlyPlace,  // every seat is filled and only one person can still sit here
    Relation,   // left/right, next to, opposite, between, same row or table
    Exclusion,  // "not next to" between persons or kinds
    KindRule,   // "every cat has an old woman beside it"
    Pigeonhole, // a group of persons needs exactly the seats left to it
    Refutation  // assuming a seat leads, by the steps above, to a contradiction
};
inline constexpr int kRuleCount = 8;

struct DeductionRound {
    int tier = 1;
    std::array<int, kRuleCount> eliminated{}; // candidate seats removed, per step
    int openMoves = 0;                        // persons this tier could narrow at this point
    std::vector<int> placed;                  // person numbers settled in this round
};

// Why a person may not take a seat, as the steps find it from a partial seating.
struct SeatReason {
    enum class Kind { None, Deduced, Refuted };
    Kind kind = Kind::None;   // None: the steps never take the seat from the person
    Rule rule = Rule::Direct; // the step that took it
    std::vector<int> clues;   // clue indices behind that step, at most two, the deciding one first
};

struct DeductionResult {
    // Invalid: the puzzle is malformed (see `errors`) and nothing was solved.
    enum class Outcome { Solved, Stalled, Contradiction, Invalid };
    Outcome outcome = Outcome::Stalled;
    std::vector<std::string> errors;  // Puzzle::ValidateShape's problems when Invalid
    std::vector<int> seatOf;          // seat number per person (0 while open)
    std::vector<SeatMask> candidates; // what was left per person
    std::vector<DeductionRound> rounds;
    int maxTier = 0;
    bool Solved() const { return outcome == Outcome::Solved; }
};

class DeductionSolver {
public:
    // A malformed puzzle (Puzzle::ValidateShape) is kept only to be reported by Solve.
    explicit DeductionSolver(const Puzzle& puzzle);
    // Uses steps up to `maxTier` (1..4).
    DeductionResult Solve(int maxTier = 4) const;

    // From the seats now taken (seat index per person, -1 while open): the step that takes `seat`
    // from `person` and the clues behind it. The easy tiers run first; then the seat itself is assumed
    // and followed to a contradiction; then refutations of other persons' seats may be needed on the way.
    SeatReason WhyNot(const std::vector<int>& seated, int person, int seat) const;

    static int TierOf(Rule rule);
    static std::string_view RuleName(Rule rule);

private:
    using Domains = std::vector<SeatMask>;
    // Each constraint remembers the clue (index) it came from, for WhyNot.
    struct Unary {
        int person;
        SeatMask allowed;
        int clue;
    };
    struct Binary {
        int a, b;
        Rule rule;
        std::vector<SeatMask> rel, relT;
        int clue;
    };
    struct Ternary {
        int a, b, c;
        int clue;
    };
    struct KindNear {
        std::vector<int> of, with;
        int clue;
    };
    using Removal = std::vector<SeatMask>;
    struct Blame;
    enum class Stop { FixedPoint, Contradiction, Watched };

    void AddBinary(int a, int b, Rule rule, const std::vector<SeatMask>& rel, int clue);
    // Adds this tier's removals to `remove` (attributed per step); false on a contradiction. With
    // `blame`, also notes the clues behind each removal.
    bool Collect(int tier, const Domains& dom, Removal& remove, std::array<int, kRuleCount>& counts,
                 Blame* blame = nullptr) const;
    void CollectDirect(const Domains& dom, Removal& r, Blame* b) const;
    void CollectTaken(const Domains& dom, Removal& r, Blame* b) const;
    bool CollectOnlyPlace(const Domains& dom, Removal& r, Blame* b) const;
    void CollectBinary(Rule rule, const Domains& dom, Removal& r, Blame* b) const;
    void CollectBetween(const Domains& dom, Removal& r, Blame* b) const;
    void CollectKindNear(const Domains& dom, Removal& r, Blame* b) const;
    bool CollectPigeonhole(const Domains& dom, Removal& r, Blame* b) const;
    void CollectRefutation(const Domains& dom, Removal& r, Blame* b) const;
    // Runs steps up to `maxTier` to a fixed point; false on a contradiction.
    bool Propagate(Domains& dom, int maxTier) const;
    // The same, noting the clues behind every removal in `blame`; stops early once `watchSeat` leaves
    // `watchPerson` (-1: never). On a contradiction `culprit` is the clue that produced it (or -1).
    Stop PropagateBlamed(Domains& dom, int maxTier, Blame& blame, int watchPerson, int watchSeat,
                         int& culprit) const;
    bool Verify(const Domains& dom) const;

    const Puzzle& puzzle_;
    std::vector<std::string> errors_;
    int persons_ = 0;
    std::vector<Unary> unary_;
    std::vector<Binary> binary_;
    std::vector<Ternary> between_;
    std::vector<KindNear> kindNear_;
};

} // namespace game::solver
