#pragma once
// A level controller for a scene that already contains its map: InitMap does nothing.
#include "game/startup/BaseGameControl.h"

namespace seatwise {

class TempGameControl : public engine::Cloneable<TempGameControl, BaseGameControl> {
public:
    static constexpr const char* kTypeName = "TempGameControl";
    TempGameControl() = default;
    void InitMap() override {}
};

} // namespace seatwise
