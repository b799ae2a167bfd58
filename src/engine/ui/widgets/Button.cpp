/*
 * Raises the click listeners for pointer clicks and direct Press calls alike.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace engine
