/*
 * Gathers the minimum, preferred and flexible size of one object by taking a base from its group
 * or text and laying the LayoutElement's values over it.
 */
#include "engine/ui/widgets/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/LayoutElement.h"

#include <algorithm>

namespace engine {

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    const GameObject& object = *rect.GetGameObject();
    // An enabled group wins over a text on the same object; a disabled one lets the text count.
    if (const auto* group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        sizes = group->TotalSizes(axis);
    } else if (const auto* text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
        // The height depends on the current width, so the x axis must be applied before y is
        // calculated.
        const float preferred = axis == 0 ? text->PreferredWidth() : text->PreferredHeight(rect.Size().x);
        sizes = {0, preferred, 0};
    }
    if (const auto* e = object.GetComponent<LayoutElement>(); e && e->IsActiveAndEnabled()) {
        const float min = axis == 0 ? e->MinWidth() : e->MinHeight();
        const float preferred = axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
        const float flexible = axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight();
        // A negative value means not set, while 0 is a real override.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // A minimum of 50 with a preferred size of 20 gives a preferred size of 50.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const auto* e = rect.GetComponent<LayoutElement>();
    return e && e->IsActiveAndEnabled() && e->IgnoreLayout();
}

} // namespace engine
