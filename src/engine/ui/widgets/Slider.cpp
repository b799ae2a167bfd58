/*
 * Turns pointer positions and direct assignments into one clamped value and draws that value
 * through the anchors of a fill and a handle. A press or drag is converted to a 0..1 fraction by
 * UpdateDrag, scaled by SetNormalizedValue and stored by Set, which redraws and then notifies.
 * Setters that change the range, the direction or a linked rect redraw on their own, because Set
 * does nothing when the value stays the same.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The listeners are left out, so a copy starts with an empty OnValueChanged list. The two links
// are copied together with the source's object.
Slider::Slider(const Slider& other)
    : Cloneable<Slider, Selectable>(other), min_(other.min_), max_(other.max_),
      wholeNumbers_(other.wholeNumbers_), direction_(other.direction_), value_(other.value_) {
    fill_.CopyFrom(other.fill_, other.GetGameObject());
    handle_.CopyFrom(other.handle_, other.GetGameObject());
}

RectTransform* Slider::FillRect() const {
    return fill_.Get();
}
RectTransform* Slider::HandleRect() const {
    return handle_.Get();
}

// The links must be resolved before UpdateVisuals, which skips a rect whose link gives null.
void Slider::Awake() {
    Selectable::Awake();
    fill_.Resolve(*GetGameObject());
    handle_.Resolve(*GetGameObject());
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    // Ordering the bounds also meets the precondition of std::clamp in Clamp, which is undefined
    // when the minimum exceeds the maximum.
    if (min > max) std::swap(min, max);
    min_ = min;
    max_ = max;
    Set(value_, true);
    // Needed even when the value did not move: 5 in 0..10 sits at 0.5, but in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// An assignment that clamps to the current value ends early, with no redraw or callback. Value and
// visuals are updated before the callback, so a listener reads the new state, and setting the same
// value from it does not recurse.
void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) return;
    const float clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::NormalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float t) {
    if (!std::isfinite(t)) return;
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    fill_.Set(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_.Set(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = NormalizedValue();
    // Changes one axis of a copied vector, so the anchors across the bar keep their values.
    auto set = [](Vec2 v, int a, float x) {
        (a == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fill_.Get()) {
        Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        auto* image = fill->GetComponent<Image>();
        if (image && image->Type() == ImageType::Filled) {
            // A filled image shows the value itself; its rect spans the whole bar.
            image->SetFillAmount(t);
            lo = set(lo, axis, 0);
            hi = set(hi, axis, 1);
        } else if (Reversed()) {
            // With t = 0.25 the fill covers 0.75..1 here and 0..0.25 in the branch below.
            lo = set(lo, axis, 1 - t);
            hi = set(hi, axis, 1);
        } else {
            lo = set(lo, axis, 0);
            hi = set(hi, axis, t);
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
        // An empty bar draws no fill (a sliced fill would still draw its two ends).
        if (GameObject* object = fill->GetGameObject(); object && object->IsActiveSelf() != (t > 0))
            object->SetActive(t > 0);
    }
    if (RectTransform* handle = handle_.Get()) {
        const float at = Reversed() ? 1 - t : t;
        handle->SetAnchorMin(set(handle->AnchorMin(), axis, at));
        handle->SetAnchorMax(set(handle->AnchorMax(), axis, at));
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The area the value spans: the handle's or the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* r = handle_.Get(); r && r->GetGameObject()->Parent()) {
        area = r->GetGameObject()->Parent()->GetComponent<RectTransform>();
    }
    if (!area) {
        if (RectTransform* r = fill_.Get(); r && r->GetGameObject()->Parent()) {
            area = r->GetGameObject()->Parent()->GetComponent<RectTransform>();
        }
    }
    if (!area) area = GetComponent<RectTransform>();
    const Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    if (!area || !canvas) return;
    const auto local = area->CanvasToLocal(canvas->RootCanvas()->ScreenToCanvas(data.position));
    if (!local) return;
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float extent = axis == 0 ? rect.width : rect.height;
    if (extent <= 0) return;
    // With rect.x = -100, a width of 200 and a local x of 50, t is 0.75, or 0.25 when reversed.
    // Positions beyond the area are clamped in SetNormalizedValue.
    float t = ((axis == 0 ? local->x - rect.x : local->y - rect.y)) / extent;
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

} // namespace engine
