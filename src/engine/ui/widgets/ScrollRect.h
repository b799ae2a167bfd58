#pragma once
// A scroll view: dragging moves the content inside the viewport along the
// enabled axes; released, it keeps its velocity and slows down (inertia with
// a deceleration rate per second); past the ends it stretches with rubber
// resistance and springs back (elastic), stops at the ends (clamped) or goes
// anywhere (unrestricted). Disabling the component stops it where it is.
// Runs on real time, so it keeps scrolling while the game is paused.
#include "engine/core/Cloneable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/CallbackList.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/ObjectLink.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_.Set(content); }
    // The visible area; the scroll view's own rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_.Set(viewport); }
    void SetContentPath(const ObjectRef& path) { content_.SetPath(path); }
    void SetViewportPath(const ObjectRef& path) { viewport_.SetPath(path); }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType m) { movement_ = m; }
    // Seconds the elastic return roughly takes (smooth-damp time); kept above 0.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds);
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the speed kept after one second (0..1).
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate);

    // Canvas units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    // 0 = left / bottom end, 1 = right / top end (0 when the content fits in the viewport).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
    CallbackList<Vec2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // The movement of one frame of `dt` real seconds (LateUpdate calls it).
    void Advance(float dt);

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    bool UpdateBounds(Bounds& view, Bounds& content) const;
    Vec2 CalculateOffset(const Bounds& view, const Bounds& content, Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    std::optional<Vec2> ViewportPoint(Vec2 screen) const;
    void SetNormalizedAxis(int axis, float value);

    ObjectLink<RectTransform> content_;
    ObjectLink<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
    CallbackList<Vec2> onValueChanged_;
};

} // namespace engine
