/*
 * Keeps an on/off value and enables or disables the linked check graphic to match it; clicks and
 * setters meet in Set, which redraws before it notifies, and Awake resolves the link before
 * showing the current state.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

Toggle::Toggle(const Toggle& other) : Cloneable<Toggle, Selectable>(other), isOn_(other.isOn_) {
    graphic_.CopyFrom(other.graphic_, other.GetGameObject());
}

Graphic* Toggle::CheckGraphic() const {
    return graphic_.Get();
}

void Toggle::Awake() {
    Selectable::Awake();
    graphic_.Resolve(*GetGameObject());
    ShowGraphic();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_.Set(graphic);
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

// Setting the current value again neither redraws nor notifies.
void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

} // namespace engine
