#pragma once
// Builds a clue set for a seated level: every clue true of the seating, one
// solution only, no clue that could be left out, a mix of clue kinds, and
// solvable by the deduction solver within a reasoning tier.
#include "Puzzle.h"

#include "engine/platform/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace game::solver {

struct GeneratorOptions {
    int maxTier = 3; // hardest reasoning step the level may need
    // Tier the clues are added at (0: maxTier). Below maxTier the set is built with the cheaper steps and
    // leaving out redundant clues may then make it need the harder ones, up to maxTier.
    int buildTier = 0;
    int minClueKinds = 3; // distinct clue kinds wanted (as far as the map offers them)
    int attempts = 60;
    // Solver runs one attempt may make before it gives up (0: no limit). A count, not a time, so that a
    // seeded generation ends the same way on every machine.
    int maxSolves = 0;
    bool kindClues = true; // allow clues about kinds ("没有孩子坐在两端")
    std::vector<ClueKind> excluded;
};

class ClueGenerator {
public:
    ClueGenerator(const Puzzle& seated, engine::Random& random) : puzzle_(seated), random_(random) {}
    // Clues for the seating; none, with `why`, when its persons are malformed (Puzzle::ValidateShape).
    std::optional<std::vector<Clue>> Generate(const GeneratorOptions& options, std::string& why);

private:
    // Every clue that is true of the level's own seating and not only about given persons.
    std::vector<Clue> Candidates(const GeneratorOptions& options) const;
    std::optional<std::vector<Clue>> Attempt(const GeneratorOptions& options, const std::vector<Clue>& pool,
                                             std::string& why);
    std::vector<Clue> Prune(std::vector<Clue> chosen);
    bool Deduces(const std::vector<Clue>& clues, int maxTier, int* openSeats = nullptr) const;

    mutable int solves_ = 0; // solver runs of the current attempt

    const Puzzle& puzzle_;
    engine::Random& random_;
};

} // namespace game::solver
