#pragma once
// A button that reports its interactable state (InteractableEvents).
#include "engine/ui/widgets/Button.h"
#include "game/ui/InteractableEvents.h"

namespace seatwise {

class CustomButton : public engine::Cloneable<CustomButton, InteractableEvents<engine::Button>> {
public:
    static constexpr const char* kTypeName = "CustomButton";
    CustomButton() = default;

protected:
    void Awake() override {
        engine::Button::Awake();
        Report();
    }
};

} // namespace seatwise
