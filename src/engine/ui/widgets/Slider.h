#pragma once
// A value between a minimum and a maximum (0..1 by default), shown by a fill
// rect (its anchors, or the fill amount of a filled image) and an optional
// handle. Pressing or dragging on it moves the value when interactable.
#include "engine/ui/events/CallbackList.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Cloneable<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    Slider() = default;
    Slider(const Slider& other);

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Swapped when given in the wrong order; the value is kept inside.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); raises OnValueChanged when it changes.
    // Non-finite values are ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    CallbackList<float>& OnValueChanged() { return onValueChanged_; }

    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);
    void SetFillRectPath(const ObjectRef& path) { fill_.SetPath(path); }
    void SetHandleRectPath(const ObjectRef& path) { handle_.SetPath(path); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    int Axis() const;
    bool Reversed() const;

    float min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0;
    ObjectLink<RectTransform> fill_;
    ObjectLink<RectTransform> handle_;
    CallbackList<float> onValueChanged_;
};

} // namespace engine
