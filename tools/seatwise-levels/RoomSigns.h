#pragma once
// The signs drawn on a map, each on a light plate: the scene's own labels
// (table names, the front of the room, doors, windows) and, in a room of
// rows, the row numbers clues count by ("第一排" …), written top to bottom
// in the aisle of each row or beside its first seat.
#include "game/puzzle/solver/LevelSource.h"

#include <string>
#include <vector>

namespace levels {

struct RoomSign {
    std::string text; // with a line break between the characters of a row sign
    float x = 0, y = 0, w = 0, h = 0;
    bool tall = false;
};

class RoomSigns {
public:
    static constexpr float kGlyph = 0.42f;    // world units a character takes (the font is 0.36 high)
    static constexpr float kCardHalf = 0.82f; // half the width of a seated card
    static std::vector<RoomSign> Of(const game::solver::SceneFile& scene);
};

} // namespace levels
