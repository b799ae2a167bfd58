/*
 * Announces a toggle's starting state to its listeners, the value first and then the interactable
 * flag with its negation, and reports the flag again after each transition to Normal or Disabled.
 */
#include "game/ui/CustomSelectable.h"

namespace seatwise {

void CustomSelectable::Awake() {
    engine::Toggle::Awake();
    OnValueChanged().Invoke(IsOn());
    Report();
}

void CustomSelectable::DoStateTransition(engine::SelectionState state, bool instant) {
    engine::Toggle::DoStateTransition(state, instant);
    if (state == engine::SelectionState::Normal || state == engine::SelectionState::Disabled) Report();
}

void CustomSelectable::Report() {
    onInteractableOn.Invoke(Interactable());
    onInteractableOff.Invoke(!Interactable());
}

} // namespace seatwise
