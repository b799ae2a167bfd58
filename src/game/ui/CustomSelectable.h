#pragma once
// A toggle that reports its interactable state like CustomButton; when
// created it first raises its value-changed event with its current value.
#include "engine/ui/widgets/Toggle.h"

namespace seatwise {

class CustomSelectable : public engine::Cloneable<CustomSelectable, engine::Toggle> {
public:
    static constexpr const char* kTypeName = "CustomSelectable";
    CustomSelectable() = default;
    engine::CallbackList<bool> onInteractableOn;
    engine::CallbackList<bool> onInteractableOff;

protected:
    void Awake() override;
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    void Report();
};

} // namespace seatwise
