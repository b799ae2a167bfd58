#pragma once
// Clips the graphics below it to its rect (scroll view viewports). The clip
// is the rect's axis-aligned box on screen; nested masks intersect.
#include "engine/core/Cloneable.h"

namespace engine {

class RectMask : public Cloneable<RectMask> {
public:
    RectMask() = default;
};

} // namespace engine
