#pragma once
// A button that repeats its click while held: after LongPressTime (2 s) it
// clicks every TrigerEvtTime, starting at 0.15 s and 0.02 s faster per repeat
// down to 0.03 s; releasing resets the timing. A click while not interactable
// raises OnUnableClickEvt first.
#include "engine/ui/widgets/Button.h"

namespace seatwise {

class LongPressButton : public engine::Cloneable<LongPressButton, engine::Button> {
public:
    static constexpr const char* kTypeName = "LongPressButton";
    static constexpr float kFirstInterval = 0.15f;
    static constexpr float kStep = 0.02f;
    static constexpr float kFastestInterval = 0.03f;
    LongPressButton() = default;

    float LongPressTime = 2.0f;
    float LongPressTimeValue = 0;
    float TrigerEvtTime = kFirstInterval;
    float TrigerEvtTimeValue = 0;
    engine::CallbackList<> OnUnableClickEvt;

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Update() override;
};

} // namespace seatwise
