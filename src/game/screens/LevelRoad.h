#pragma once
// Where the home screen's level road starts and ends and where it rests. The
// road holds the level before the current one and up to three after it; the
// nodes sit NodeSpacing apart, and the road rests with the current level's node
// in the middle slot of the screen.

namespace seatwise {

struct LevelRoad {
    static constexpr float NodeSpacing = 340.0f;

    int first = 1; // level of the first node
    int last = 0;  // level of the last node; last < first when the road is empty

    // The nodes around `current` for a game of `levelCount` main levels.
    static LevelRoad Around(int current, int levelCount);

    int NodeCount() const { return last >= first ? last - first + 1 : 0; }
    // Local x of node `index` (0 = first) on the road.
    static float NodeX(int index) { return NodeSpacing * static_cast<float>(index); }
    // Road x that puts `level`'s node in the middle slot.
    float RestingX(int level) const { return -NodeSpacing * static_cast<float>(level - first); }
};

} // namespace seatwise
