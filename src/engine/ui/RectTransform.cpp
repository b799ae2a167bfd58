/*
 * Works out where a rectangle sits under its parent and writes that into the Transform. Setters
 * store a value and then run ApplyLayout, which also goes down the subtree so that descendants
 * follow. Sizes are not cached: GetRect derives them through the chain of parents on each call.
 * Local x/y is shared with outside writers, so the last position written is remembered, and a
 * difference from it is taken over before the anchored position is read or replaced.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 One() {
    return {1, 1};
}
} // namespace

// Looks at the direct parent only. Under a plain object the size is therefore sizeDelta alone,
// however the anchors are spread.
Rect RectTransform::ParentRect() const {
    const GameObject* self = GetGameObject();
    const GameObject* parent = self ? self->Parent() : nullptr;
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->GetRect() : Rect{};
}

void RectTransform::AdoptTransformMoves() const {
    const Transform* transform = GetTransform();
    // Before the first layout there is no written position to compare with, so nothing is adopted.
    if (!transform || !hasApplied_) return;
    const Vec2 now = transform->LocalPosition().XY();
    if (now == applied_) return;
    // With applied_ at x 10 and a tween now at 15, the anchored position grows by 5. Updating
    // applied_ next keeps a second call from adding it again.
    anchoredPosition_ += now - applied_;
    applied_ = now;
}

Vec2 RectTransform::AnchoredPosition() const {
    AdoptTransformMoves();
    return anchoredPosition_;
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    // Parent width 200, anchors 0 to 1 and sizeDelta -20 give width 180; with pivot 0.5 the rect
    // starts at x -90.
    const Vec2 size = Mul(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::ApplyLayout() {
    Transform* transform = GetTransform();
    if (!transform) return;
    // Must run before the position is written below, or a direct move of the Transform would be
    // overwritten and lost.
    AdoptTransformMoves();
    const Rect parent = ParentRect();
    const Vec2 reference = parent.Min() + Mul(parent.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
    const Vec2 position = reference + anchoredPosition_;
    const Vec3 local = transform->LocalPosition();
    transform->SetLocalPosition({position.x, position.y, local.z}); // no-op when unchanged
    applied_ = position;
    hasApplied_ = true;
    ApplyToChildren();
}

void RectTransform::ApplyToChildren() {
    GameObject* self = GetGameObject();
    if (!self) return;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        GameObject* child = self->GetChild(i);
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->ApplyLayout();
        } else {
            // A plain object between rects still passes layout on to its descendants.
            ForceRebuildLayoutImmediate(*child);
        }
    }
}

void RectTransform::ForceRebuildLayoutImmediate(GameObject& root) {
    if (auto* rect = root.GetComponent<RectTransform>()) {
        rect->ApplyLayout();
        // ApplyLayout has already gone through the children, so the loop below is for plain
        // objects only.
        return;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        ForceRebuildLayoutImmediate(*root.GetChild(i));
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    AdoptTransformMoves(); // so an earlier direct move is not applied on top of the new value
    anchoredPosition_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    ApplyLayout();
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    AdoptTransformMoves();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ApplyLayout();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta_, One() - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // OffsetMin also adopts outside moves, so the changes below start from a current anchored
    // position.
    const Vec2 delta = v - OffsetMin();
    sizeDelta_ -= delta;
    // Keeps the opposite corner still. With sizeDelta 100, pivot 0.5 and position 0, moving the
    // minimum from -50 to -30 gives sizeDelta 80 and position 10, so the maximum stays 50.
    anchoredPosition_ += Mul(delta, One() - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 delta = v - OffsetMax();
    sizeDelta_ += delta;
    // Weighted by the pivot itself, which leaves the minimum corner where it was.
    anchoredPosition_ += Mul(delta, pivot_);
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    if (axis == 0) {
        // To get 300 in a parent 200 wide with anchors 0 to 1, sizeDelta becomes 100.
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
    ApplyLayout();
}

std::array<Vec2, 4> RectTransform::LocalCorners() const {
    const Rect r = GetRect();
    return {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
            Vec2{r.x + r.width, r.y}};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto local = LocalCorners();
    std::array<Vec3, 4> world{};
    const Transform* transform = GetTransform();
    for (std::size_t i = 0; i < 4; ++i) {
        world[i] = transform ? transform->TransformPoint(Vec3(local[i])) : Vec3(local[i]);
    }
    return world;
}

std::optional<Vec2> RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    const Transform* transform = GetTransform();
    if (!transform) return std::nullopt;
    auto inverse = transform->WorldToLocal();
    if (!inverse) return std::nullopt;
    // A canvas point has no depth, so it borrows the object's own z.
    const Vec3 local = inverse->Apply(Vec3(canvasPoint, transform->Position().z));
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return local.XY();
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    auto local = CanvasToLocal(canvasPoint);
    // Edges count as inside; a rect with negative width or height contains no point.
    return local && GetRect().Contains(*local);
}

} // namespace engine
