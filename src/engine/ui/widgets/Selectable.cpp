/*
 * Turns pointer, selection and enabled flags into one visual state and tints a target graphic to
 * match. Event handlers only change a flag and ask for a new evaluation; a changed state starts a
 * fade or sets the tint at once, and the frame update carries the fade on. Every colour write goes
 * through one method, which keeps the graphic's own colour apart from the tint so that it can be
 * given back.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

namespace engine {

namespace {

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Untint(float value, float tint, float fallback) {
    return tint > 0 ? value / tint : fallback;
}

} // namespace

Selectable::Selectable(const Selectable& other)
    : Behaviour(other), interactable_(other.interactable_), transition_(other.transition_),
      colors_(other.colors_) {
    target_.CopyFrom(other.target_, other.GetGameObject());
}

void Selectable::Awake() {
    target_.Resolve(*GetGameObject());
    // With no target from a path or from code, the graphic on the same object is used.
    if (!target_.Get()) target_.Set(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A press doesn't outlive the switch, so turning it on again doesn't show Pressed; hover and
    // selection are kept.
    if (!on) pointerDown_ = false;
    EvaluateAndTransition();
}

Graphic* Selectable::TargetGraphic() const {
    return target_.Get();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // This must run before the target changes, since ApplyTint writes to the current one. Clearing
    // `tintKnown_` afterwards makes the next call read the new graphic's colour as its base.
    ApplyTint({1, 1, 1, 1}); // give the old graphic its own colour back
    target_.Set(graphic);
    tintKnown_ = false;
    stateApplied_ = false;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    // The state itself hasn't changed, so without this the new colours would be ignored until it
    // did.
    stateApplied_ = false;
    EvaluateAndTransition(true);
}

// The order is the priority: a selected object under the pointer shows Selected, and a press hides
// both.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const {
    // Sliding off while holding ends the pressed look, and sliding back restores it.
    return IsActiveAndEnabled() && pointerInside_ && pointerDown_;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (IsInteractable() && data.eventSystem) data.eventSystem->SetSelectedGameObject(GetGameObject());
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() {
    stateApplied_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    // The fade is stopped and the graphic gets its own colour back; OnEnable then applies the
    // state's tint without a fade.
    fading_ = false;
    ApplyTint({1, 1, 1, 1});
    stateApplied_ = false;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    // A repeated state is dropped, so it doesn't restart a fade already running.
    if (stateApplied_ && state == lastState_) return;
    lastState_ = state;
    stateApplied_ = true;
    DoStateTransition(state, instant);
}

Color Selectable::TintFor(SelectionState state) const {
    Color c = colors_.normal;
    switch (state) {
    case SelectionState::Normal:
        c = colors_.normal;
        break;
    case SelectionState::Highlighted:
        c = colors_.highlighted;
        break;
    case SelectionState::Pressed:
        c = colors_.pressed;
        break;
    case SelectionState::Selected:
        c = colors_.selected;
        break;
    case SelectionState::Disabled:
        c = colors_.disabled;
        break;
    }
    const float m = colors_.colorMultiplier;
    // Each channel, alpha included, is capped: 0.8 with a multiplier of 1.5 gives 1, not 1.2.
    return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f),
            std::min(c.a * m, 1.0f)};
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != SelectableTransition::ColorTint) return;
    const Color to = TintFor(state);
    if (instant || colors_.fadeDuration <= 0) {
        fading_ = false;
        ApplyTint(to);
        return;
    }
    // Starting from the tint now shown lets a fade interrupted halfway turn without a jump.
    tintFrom_ = tint_;
    tintTo_ = to;
    fadeElapsed_ = 0;
    fading_ = true;
}

void Selectable::Update() {
    if (!fading_) return;
    // Real time, so fades also run while game time is paused.
    fadeElapsed_ += static_cast<float>(GetTime().UnscaledDeltaTime());
    const float t = std::clamp(fadeElapsed_ / colors_.fadeDuration, 0.0f, 1.0f);
    ApplyTint(Lerp(tintFrom_, tintTo_, t));
    if (t >= 1) fading_ = false;
}

void Selectable::ApplyTint(Color tint) {
    Graphic* graphic = target_.Get();
    // With no graphic the tint is only remembered, as the start of a later fade.
    if (!graphic) {
        tint_ = tint;
        return;
    }
    const Color current = graphic->GetColor();
    if (!tintKnown_) {
        baseColor_ = current;
        tint_ = {1, 1, 1, 1};
        tintKnown_ = true;
    } else if (!(current == lastWritten_)) {
        // Someone else (a fade, the game) changed the colour: that is the new colour under our tint.
        baseColor_ = {Untint(current.r, tint_.r, baseColor_.r), Untint(current.g, tint_.g, baseColor_.g),
                      Untint(current.b, tint_.b, baseColor_.b), Untint(current.a, tint_.a, baseColor_.a)};
    }
    tint_ = tint;
    // Built from the base each time, so tints replace each other instead of multiplying up.
    lastWritten_ = baseColor_ * tint;
    graphic->SetColor(lastWritten_);
}

} // namespace engine
