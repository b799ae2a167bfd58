#pragma once
// A level controller for a scene that already contains its map: InitMap does nothing.
#include "game/puzzle/MainGameControl.h"

namespace seatwise {

class TempGameControl : public engine::Cloneable<TempGameControl, MainGameControl> {
public:
    static constexpr const char* kTypeName = "TempGameControl";
    TempGameControl() = default;
    void InitMap() override {}
};

} // namespace seatwise
