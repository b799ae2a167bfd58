#pragma once
// A level's difficulty from the deduction trace: the hardest reasoning step
// it needs (the tier) and a score that grows with the number of rounds, the
// tier of each and how few moves the player had open at each.
#include "DeductionSolver.h"

#include <string_view>

namespace game::solver {

struct DifficultyRating {
    int tier = 0; // 1 简单, 2 普通, 3 困难, 4 烧脑; 0 when the solver did not finish
    int score = 0;
    int rounds = 0;

    static DifficultyRating FromTrace(const DeductionResult& result);
    static std::string_view TierName(int tier);
};

} // namespace game::solver
