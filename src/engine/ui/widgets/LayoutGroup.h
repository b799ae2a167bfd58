#pragma once
// Base of the horizontal and vertical layout groups: places the active
// children (with a RectTransform, not ignoring layout) in a row or a column
// inside the padding, with spacing between them and the child alignment
// deciding where spare room goes. With child size control on an axis the
// group sets the children's sizes from their minimum, preferred and flexible
// sizes; without it the children keep their own sizes and are only placed.
// Children placed by a group are anchored at the group's top-left corner.
#include "engine/core/Cloneable.h"

#include <vector>

namespace engine {

class GameObject;
class RectTransform;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// The sizes a layout reads from an object along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Behaviour {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }
    bool ChildControlWidth() const { return controlWidth_; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlSize(bool width, bool height) { controlWidth_ = width, controlHeight_ = height; }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpand(bool width, bool height) { expandWidth_ = width, expandHeight_ = height; }

    // The group's own sizes along an axis (0: x, 1: y), from its children; valid after CalculateLayout.
    const LayoutSizes& TotalSizes(int axis) const { return totals_[axis]; }
    // Computes TotalSizes along `axis` (children's own sizes must be up to date).
    void CalculateLayout(int axis);
    // Sizes and places the children along `axis` inside the group's current rect.
    void SetLayout(int axis);

    // The children a group lays out, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    // The axis along which children follow each other (0: a row, 1: a column).
    virtual int MainAxis() const = 0;
    // A layout root lays out its subtree once per frame.
    void LateUpdate() override;

private:
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;

    Padding padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool controlWidth_ = true, controlHeight_ = true;
    bool expandWidth_ = true, expandHeight_ = true;
    LayoutSizes totals_[2];
};

} // namespace engine
