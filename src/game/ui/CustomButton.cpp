/*
 * Raises the interactable events once when the button awakes and again after each transition to
 * Normal or Disabled, with the base button's own handling running first.
 */
#include "game/ui/CustomButton.h"

namespace seatwise {

void CustomButton::Awake() {
    engine::Button::Awake();
    Report();
}

void CustomButton::DoStateTransition(engine::SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    if (state == engine::SelectionState::Normal || state == engine::SelectionState::Disabled) Report();
}

void CustomButton::Report() {
    onInteractableOn.Invoke(Interactable());
    onInteractableOff.Invoke(!Interactable());
}

} // namespace seatwise
