#pragma once
// Adds the two interactable-state events to a selectable widget: they are
// raised (with the flag and its negation) when the widget is created and
// after each transition into the normal or the disabled look, so resources
// can swap the looks of enabled and disabled widgets.
#include "engine/ui/events/CallbackList.h"
#include "engine/ui/widgets/Selectable.h"

namespace seatwise {

template <typename Base> class InteractableEvents : public Base {
public:
    engine::CallbackList<bool> onInteractableOn;
    engine::CallbackList<bool> onInteractableOff;

protected:
    void Report() {
        onInteractableOn.Invoke(this->Interactable());
        onInteractableOff.Invoke(!this->Interactable());
    }
    void DoStateTransition(engine::SelectionState state, bool instant) override {
        Base::DoStateTransition(state, instant);
        if (state == engine::SelectionState::Normal || state == engine::SelectionState::Disabled) Report();
    }
};

} // namespace seatwise
