#pragma once
// The authoring operations on a scene's seats: numbering them top to bottom,
// left to right, and keeping each seat's "ID" label upright and unmirrored.
#include "LevelSource.h"

#include <vector>

namespace game::solver {

class SeatNumbering {
public:
    // Seat positions (in hierarchy order) → hierarchy indices in numbering order.
    static std::vector<int> Order(const std::vector<std::pair<double, double>>& positions);
    // Renumbers the scene's seats 1..N in that order and rewrites every seat
    // number in its lines and opposite pairs, and in the given levels' persons
    // and clues. Returns old number → new number (index = old number).
    static std::vector<int> Renumber(SceneFile& scene, std::vector<LevelFile*> levels);
    // The label of a rotated or scaled seat: local scale, rotation and position
    // so that it stays upright one unit above the seat centre. Others are untouched.
    static void AdjustLabel(Seat& seat);
};

} // namespace game::solver
