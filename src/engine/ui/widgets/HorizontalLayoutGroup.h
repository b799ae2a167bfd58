#pragma once
// Lays out the children in a row, left to right (see LayoutGroup).
#include "engine/ui/widgets/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
public:
    HorizontalLayoutGroup() = default;

protected:
    int MainAxis() const override { return 0; }
};

} // namespace engine
