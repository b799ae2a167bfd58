/*
 * Lays out a group's children one axis at a time, in two passes. The first folds the children's
 * sizes into the group's totals, summing along the main axis and taking the maximum across it; the
 * second hands out sizes and positions within the group's current rect. Along the main axis the
 * second pass reads the stored totals, so it must follow the first for that axis with the same
 * children.
 */
#include "engine/ui/widgets/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/LayoutUtility.h"

#include <algorithm>

namespace engine {

namespace {

// Anchors the child at the group's top-left and puts it at `pos` from there (x rightwards, y downwards),
// with `size` along the axis when given.
void SetChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size) {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    if (size) {
        Vec2 delta = child.SizeDelta();
        delta[axis] = *size;
        child.SetSizeDelta(delta);
    }
    const float extent = size ? *size : child.Size()[axis];
    Vec2 anchored = child.AnchoredPosition();
    // The anchored position is that of the pivot, and y points up while `pos` counts down: pos 10,
    // extent 40 and a centred pivot give x = 30 or y = -30.
    anchored[axis] = axis == 0 ? pos + extent * child.Pivot().x : -pos - extent * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

} // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject* self = GetGameObject();
    if (!self) return children;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        GameObject* child = self->GetChild(i);
        if (!child->IsActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) children.push_back(rect);
    }
    return children;
}

// A child whose size is not controlled is rigid: its minimum and preferred sizes are both its
// current size. Forced expansion still gives it a flexible share of at least 1, which widens its
// cell but not the child.
LayoutSizes LayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    LayoutSizes s;
    if (!control) {
        s.min = s.preferred = child.Size()[axis];
    } else {
        s = LayoutUtility::GetSizes(child, axis);
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so x
    // gives 5 % 3 = 2, hence 1, and y gives 5 / 3 = 1, hence 0.5.
    const int a = static_cast<int>(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float padding = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    const float available = GetComponent<RectTransform>()->Size()[axis];
    // Width 200, paddings of 10 and 100 required, centred: the surplus is 80 and the start 10 + 40
    // = 50.
    const float surplus = available - (requiredWithoutPadding + padding);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::CalculateLayout(int axis) {
    const float padding = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    const bool across = axis != MainAxis();
    LayoutSizes total{padding, padding, 0};
    const auto children = LayoutChildren();
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    // The loop added a spacing after each child, and the last one separates nothing.
    if (!across && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.preferred, total.min);
    totals_[axis] = total;
}

void LayoutGroup::SetLayout(int axis) {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const float size = self->Size()[axis];
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool across = axis != MainAxis();
    const float padding = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    const auto children = LayoutChildren();

    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            // A flexible child fills the inner size and others stop at their preferred one; the
            // minimum wins even if the child then sticks out.
            const float required =
                std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float inCell = (required - child->Size()[axis]) * AlignmentOnAxis(axis);
                SetChildAlongAxis(*child, axis, start + inCell, std::nullopt);
            }
        }
        return;
    }

    const LayoutSizes& total = totals_[axis];
    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Spare room shifts the whole row when no child is flexible; otherwise it is split by
        // weight, so 60 spare over weights 1 and 2 gives 20 and 40.
        if (total.flexible == 0) {
            pos = StartOffset(axis, total.preferred - padding);
        } else {
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    // Between the two totals the children grow in step: totals 100 and 200 in a size of 150 give
    // 0.5, so a child with sizes 20 and 60 gets 40. Equal totals would divide by zero.
    float minMaxLerp = 0;
    if (total.min != total.preferred)
        minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float inCell = (childSize - child->Size()[axis]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, pos + inCell, std::nullopt);
        }
        pos += childSize + spacing_;
    }
}

void LayoutGroup::LateUpdate() {
    if (LayoutRebuilder::IsLayoutRoot(*GetGameObject()))
        LayoutRebuilder::ForceRebuildLayoutImmediate(*GetGameObject());
}

} // namespace engine
