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

    static int TierOf(Rule rule);
    static std::string_view RuleName(Rule rule);

private:
    using Domains = std::vector<SeatMask>;
    struct Unary {
        int person;
        SeatMask allowed;
    };
    struct Binary {
        int a, b;
        Rule rule;
        std::vector<SeatMask> rel, relT;
    };
    struct Ternary {
        int a, b, c;
    };
    struct KindNear {
        std::vector<int> of, with;
    };
    using Removal = std::vector<SeatMask>;

    void AddBinary(int a, int b, Rule rule, const std::vector<SeatMask>& rel);
    // Adds this tier's removals to `remove` (attributed per step); false on a contradiction.
    bool Collect(int tier, const Domains& dom, Removal& remove, std::array<int, kRuleCount>& counts) const;
    void CollectDirect(const Domains& dom, Removal& r) const;
    void CollectTaken(const Domains& dom, Removal& r) const;
    bool CollectOnlyPlace(const Domains& dom, Removal& r) const;
    void CollectBinary(Rule rule, const Domains& dom, Removal& r) const;
    void CollectBetween(const Domains& dom, Removal& r) const;
    void CollectKindNear(const Domains& dom, Removal& r) const;
    bool CollectPigeonhole(const Domains& dom, Removal& r) const;
    void CollectRefutation(const Domains& dom, Removal& r) const;
    // Runs steps up to `maxTier` to a fixed point; false on a contradiction.
    bool Propagate(Domains& dom, int maxTier) const;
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
