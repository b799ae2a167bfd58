/*
 * Moves a content rect inside a viewport by dragging, by leftover speed or by a direct position
 * request. Each of these measures both rects in the viewport's local space, then works out how far
 * the content's edges have left the view. While a drag is on, the drag handler sets the position
 * and the per-frame step only measures speed; after release that step uses the speed to glide or
 * spring back. Listeners are told after the content has moved.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Resistance past the end: the farther it is pulled, the less it follows.
float RubberDelta(float overStretching, float viewSize) {
    // The result stays below both the pull and the view size: a pull of 100 in a view of 200 gives
    // (1 - 1 / 1.275) * 200, about 43.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite. `velocity` is carried from call to call, so the
    // caller must keep one for each axis.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A cheap approximation of e^-x that stays stable for long frames.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

} // namespace

// Only settings are copied. Speed, drag state and registered callbacks start fresh, and the two
// links become paths that Awake resolves in the copy's own tree.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable<ScrollRect>(other), horizontal_(other.horizontal_), vertical_(other.vertical_),
      movement_(other.movement_), elasticity_(other.elasticity_), inertia_(other.inertia_),
      deceleration_(other.deceleration_) {
    content_.CopyFrom(other.content_, other.GetGameObject());
    viewport_.CopyFrom(other.viewport_, other.GetGameObject());
}

void ScrollRect::Awake() {
    content_.Resolve(*GetGameObject());
    viewport_.Resolve(*GetGameObject());
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetElasticity(float seconds) {
    // Written as a negation so that NaN is rejected too; 0 passes and is raised to 0.001.
    if (!(seconds >= 0) || !std::isfinite(seconds)) return;
    elasticity_ = std::max(seconds, 0.001f);
}

void ScrollRect::SetDecelerationRate(float rate) {
    if (!std::isfinite(rate)) return;
    deceleration_ = std::clamp(rate, 0.0f, 1.0f);
}

std::optional<Vec2> ScrollRect::ViewportPoint(Vec2 screen) const {
    RectTransform* view = Viewport();
    const Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    if (!view || !canvas) return std::nullopt;
    return view->CanvasToLocal(canvas->RootCanvas()->ScreenToCanvas(screen));
}

// Gives both rects in the viewport's local space, or false when either is missing or a corner
// can't be converted. Taking the box around all the corners keeps the result right for scaled or
// rotated content.
bool ScrollRect::UpdateBounds(Bounds& view, Bounds& content) const {
    RectTransform* v = Viewport();
    RectTransform* c = content_.Get();
    if (!v || !c) return false;
    const Rect vr = v->GetRect();
    view = {vr.Min(), vr.Max()};
    // The content's corners seen from the viewport.
    bool first = true;
    for (const Vec3& corner : c->WorldCorners()) {
        const auto p = v->CanvasToLocal(corner.XY());
        if (!p) return false;
        if (first) {
            content = {*p, *p};
            first = false;
        } else {
            content.min = {std::min(content.min.x, p->x), std::min(content.min.y, p->y)};
            content.max = {std::max(content.max.x, p->x), std::max(content.max.y, p->y)};
        }
    }
    // Content smaller than the view behaves as if it filled the view, anchored at its pivot side.
    const Vec2 pivot = c->Pivot();
    // View 200, content 120 and a pivot at the top (y = 1): the excess of 80 all goes below, so
    // the top edges are the ones that get aligned.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.Size()[axis] - content.Size()[axis];
        if (excess <= 0) continue;
        content.min[axis] -= excess * pivot[axis];
        content.max[axis] += excess * (1 - pivot[axis]);
    }
    return true;
}

// The correction that brings the content back to its end once `delta` is applied: a lower edge at
// 30 with the view's at 0 gives -30. Checking one edge and then the other is enough because
// UpdateBounds makes the content at least as large as the view.
Vec2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& content, Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movement_ == MovementType::Unrestricted) return offset;
    const Vec2 min = content.min + delta, max = content.max + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        if (min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - min[axis];
        } else if (max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - max[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vec2 current = c->AnchoredPosition();
    // A disabled axis keeps its current value, whatever the drag or glide asked for.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {0, 0};
}

// Without content or a usable pointer position no drag starts, and OnDrag then ignores the moves
// that follow.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content_.Get();
    // From where the finger went down, so the content keeps up with the finger over the drag threshold.
    const auto p = ViewportPoint(data.pressPosition);
    if (!c || !p) return;
    pointerStart_ = *p;
    contentStart_ = c->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_) return;
    const auto p = ViewportPoint(data.position);
    Bounds view, content;
    RectTransform* c = content_.Get();
    if (!p || !c || !UpdateBounds(view, content)) return;
    // Measured from the start of the drag rather than the last event, so corrections at the ends
    // don't add up.
    Vec2 position = contentStart_ + (*p - pointerStart_);
    const Vec2 offset = CalculateOffset(view, content, position - c->AnchoredPosition());
    // This puts the content exactly at its end. Elastic movement then takes back a damped part of
    // the pull, so a finger 100 past the end of a 200 view shows about 43.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
    // Otherwise the first measurement after enabling would span the whole time spent disabled.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    Advance(static_cast<float>(GetTime().UnscaledDeltaTime()));
}

void ScrollRect::Advance(float dt) {
    RectTransform* c = content_.Get();
    // A zero step would also divide by zero in the speed measurement below.
    if (!c || dt <= 0) return;
    // The content's size may come from a layout, so it is brought up to date before the bounds are
    // read.
    LayoutRebuilder::RebuildLayoutRoot(*c->GetGameObject());
    Bounds view, content;
    if (!UpdateBounds(view, content)) return;
    const Vec2 offset = CalculateOffset(view, content, {0, 0});
    if (!dragging_ && (offset != Vec2{0, 0} || velocity_ != Vec2{0, 0})) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = velocity_[axis];
            if (movement_ == MovementType::Elastic && offset[axis] != 0) {
                const float from = position[axis];
                position[axis] = SmoothDamp(from, from + offset[axis], speed, elasticity_, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, half
                // a second takes a speed of 1000 to about 367.
                speed *= std::pow(deceleration_, dt);
                if (std::abs(speed) < 1) speed = 0;
                position[axis] += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            // The bounds still describe the unmoved content, hence the difference is passed as the
            // delta.
            position += CalculateOffset(view, content, position - c->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    // The speed follows the finger smoothly: at dt 0.02 a fifth of the difference is taken over,
    // so from 0 a measured 300 gives 60. Holding still lets it fade before release.
    if (dragging_ && inertia_ && hasPrev_) {
        const Vec2 measured = (c->AnchoredPosition() - prevPosition_) / dt;
        const float k = std::min(dt * 10, 1.0f);
        velocity_ = velocity_ + (measured - velocity_) * k;
    }
    if (!horizontal_) velocity_.x = 0;
    if (!vertical_) velocity_.y = 0;
    prevPosition_ = c->AnchoredPosition();
    hasPrev_ = true;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds view, content;
    if (!UpdateBounds(view, content)) return {0, 0};
    Vec2 result{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        if (hidden <= 0.001f) {
            result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        // Content 500 in a view of 200 hides 300; with 150 of it below the view this is 0.5.
        // Stretching past an end gives values outside 0..1.
        result[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
    return result;
}

// Each axis is a move of its own, so listeners may be called twice, first with only x in place.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

// The inverse of NormalizedPosition, without clamping `value`. The speed is left alone, so a glide
// goes on from the new place; moves under 0.01 are dropped without a callback.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content_.Get();
    Bounds view, content;
    if (!c || !std::isfinite(value) || !UpdateBounds(view, content)) return;
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.min[axis] - value * hidden;
    Vec2 position = c->AnchoredPosition();
    const float move = wantedMin - content.min[axis];
    if (std::abs(move) < 0.01f) return;
    position[axis] += move;
    // Setting a position is an explicit placement on that axis, even where dragging is off.
    c->SetAnchoredPosition(position);
    onValueChanged_.Invoke(NormalizedPosition());
}

} // namespace engine
