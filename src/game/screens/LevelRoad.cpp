/*
 * Picks the levels shown on the home road, cut off at both ends.
 */
#include "game/screens/LevelRoad.h"

#include <algorithm>

namespace seatwise {

LevelRoad LevelRoad::Around(int current, int levelCount) {
    LevelRoad road;
    // Of 10 levels, current 1 gives 1..4 and current 9 gives 8..10.
    road.first = std::max(1, current - 1);
    road.last = std::min(levelCount, current + 3);
    return road;
}

} // namespace seatwise
