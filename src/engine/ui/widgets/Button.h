#pragma once
// A button: a click while interactable raises OnClick. Presses tint the
// target graphic (Selectable).
#include "engine/ui/events/CallbackList.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    Button() = default;

    CallbackList<>& OnClick() { return onClick_; }
    // Clicks the button as a tap would (nothing when it is not interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    CallbackList<> onClick_;
};

} // namespace engine
