#pragma once
// What a layout reads from an object along an axis (0: x, 1: y): a layout
// group's totals, a text's preferred size, 0 otherwise; a LayoutElement
// overrides each value it sets.
#include "engine/ui/widgets/LayoutGroup.h"

namespace engine {

class LayoutUtility {
public:
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    // Left out of layouts: an enabled LayoutElement says so.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine
