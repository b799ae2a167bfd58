#pragma once
// The level controller of a developer scene that already contains its map:
// instead of loading "Map/" + the level's map, InitMap takes the map found in
// the scene (the first active BaseMap) and plays the current level on it.
// Nothing in the game adds it; a scene may carry it.
#include "game/puzzle/MainGameControl.h"

namespace seatwise {

class TempGameControl : public engine::Cloneable<TempGameControl, MainGameControl> {
public:
    static constexpr const char* kTypeName = "TempGameControl";
    TempGameControl() = default;
    // A scene without a map, or no current level, is logged and leaves the level unplayed.
    void InitMap() override;
};

} // namespace seatwise
