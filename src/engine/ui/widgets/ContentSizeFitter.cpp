/*
 * Fits its rect to the minimum or preferred size of its content on each axis, and starts a layout
 * rebuild itself when its object is a layout root.
 */
#include "engine/ui/widgets/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LayoutGroup.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    // Axis 0 is horizontal; every other value is taken as vertical.
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    auto* rect = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rect) return;
    const LayoutSizes sizes = LayoutUtility::GetSizes(*rect, axis);
    // Unconstrained has already returned, so anything but MinSize means the preferred size.
    rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::LateUpdate() {
    // A group on the same object rebuilds for both.
    if (const auto* group = GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) return;
    if (LayoutRebuilder::IsLayoutRoot(*GetGameObject()))
        LayoutRebuilder::ForceRebuildLayoutImmediate(*GetGameObject());
}

} // namespace engine
