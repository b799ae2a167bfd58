#pragma once
// A button that reports its interactable state: when created and after each
// transition into the normal or the disabled look it raises
// onInteractableOn(interactable) and onInteractableOff(!interactable), so the
// resources can swap the looks of enabled and disabled buttons.
#include "engine/ui/widgets/Button.h"

namespace seatwise {

class CustomButton : public engine::Cloneable<CustomButton, engine::Button> {
public:
    static constexpr const char* kTypeName = "CustomButton";
    CustomButton() = default;
    engine::CallbackList<bool> onInteractableOn;
    engine::CallbackList<bool> onInteractableOff;

protected:
    void Awake() override;
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    void Report();
};

} // namespace seatwise
