#pragma once
// The raycaster every panel canvas gets: the engine's graphic raycaster with
// the blocking mask settable by layer mask.
#include "engine/ui/events/GraphicRaycaster.h"

namespace seatwise {

class UIGraphicRaycaster : public engine::Cloneable<UIGraphicRaycaster, engine::GraphicRaycaster> {
public:
    UIGraphicRaycaster() = default;
    void SetLayerMask(int mask) { SetBlockingMask(mask); }
};

} // namespace seatwise
