#pragma once
// A toggle that reports its interactable state (InteractableEvents); when
// created it first raises its value-changed event with its current value.
#include "engine/ui/widgets/Toggle.h"
#include "game/ui/InteractableEvents.h"

namespace seatwise {

class CustomSelectable : public engine::Cloneable<CustomSelectable, InteractableEvents<engine::Toggle>> {
public:
    static constexpr const char* kTypeName = "CustomSelectable";
    CustomSelectable() = default;

protected:
    void Awake() override {
        engine::Toggle::Awake();
        OnValueChanged().Invoke(IsOn());
        Report();
    }
};

} // namespace seatwise
