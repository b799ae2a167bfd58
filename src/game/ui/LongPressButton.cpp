/*
 * Turns a held press into repeated clicks with two timers run in Update: one for the initial hold,
 * then one for the gap between clicks. Both start over when the press ends.
 */
#include "game/ui/LongPressButton.h"
#include "engine/core/Time.h"
#include <algorithm>

namespace seatwise {

void LongPressButton::Update() {
    engine::Button::Update();
    const float dt = static_cast<float>(GetTime().DeltaTime());
    if (!IsPressed()) {
        LongPressTimeValue = 0;
        TrigerEvtTime = kFirstInterval;
        TrigerEvtTimeValue = 0;
        return;
    }
    if (LongPressTimeValue <= LongPressTime) {
        LongPressTimeValue += dt;
        return;
    }
    if (TrigerEvtTimeValue > TrigerEvtTime) {
        TrigerEvtTimeValue = 0;
        if (IsInteractable()) {
            OnClick().Invoke();
            // Six repeats bring the gap from 0.15 down to the 0.03 floor; while the button is not
            // interactable the gap stays as it is.
            TrigerEvtTime = std::max(kFastestInterval, TrigerEvtTime - kStep);
        }
    }
    TrigerEvtTimeValue += dt;
}

void LongPressButton::OnPointerClick(engine::PointerEventData& data) {
    if (!Interactable()) OnUnableClickEvt.Invoke();
    engine::Button::OnPointerClick(data);
}

} // namespace seatwise
