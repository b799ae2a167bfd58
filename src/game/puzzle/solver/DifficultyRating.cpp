#include "DifficultyRating.h"

#include <array>
#include <cmath>

namespace game::solver {

DifficultyRating DifficultyRating::FromTrace(const DeductionResult& result) {
    DifficultyRating rating;
    if (!result.Solved()) return rating;
    static constexpr std::array<double, 5> kTierWeight = {0, 1, 3, 6, 12};
    double score = 0;
    for (const auto& round : result.rounds) {
        // A round where only one move is open is harder to find than one with many.
        score += kTierWeight[round.tier] * (1.0 + 1.0 / round.openMoves);
    }
    rating.tier = result.maxTier;
    rating.rounds = static_cast<int>(result.rounds.size());
    rating.score = static_cast<int>(std::lround(score));
    return rating;
}

std::string_view DifficultyRating::TierName(int tier) {
    static constexpr std::array<std::string_view, 5> names = {"未解出", "简单", "普通", "困难", "烧脑"};
    return tier >= 0 && tier <= 4 ? names[tier] : names[0];
}

} // namespace game::solver
