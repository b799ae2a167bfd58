#pragma once
// Lays out the children in a column, top to bottom (see LayoutGroup).
#include "engine/ui/widgets/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
public:
    VerticalLayoutGroup() = default;

protected:
    int MainAxis() const override { return 1; }
};

} // namespace engine
