#pragma once
// The layout rectangle of an object on a canvas. It places the object's
// Transform: the local position is the anchor reference point inside the
// parent's rect plus the anchored position, and the rect itself is given
// relative to the pivot. All values are in canvas units (y up).
//
//   size           = parentSize * (anchorMax - anchorMin) + sizeDelta
//   local position = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   rect           = (-pivot * size, size)
//
// An object without a RectTransform parent is laid out against an empty rect
// at its parent's origin. Moving the Transform directly (a tween of the local
// position, say) is folded back into the anchored position at the next layout,
// so both ways of moving a UI object agree.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <array>

namespace engine {

// An axis-aligned rectangle: x/y the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

class RectTransform : public Cloneable<RectTransform, Component> {
public:
    RectTransform() = default;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    // Moves the pivot without moving the anchored position (the rect moves around the point).
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets the five values with one layout pass.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    // Lower-left and upper-right corners relative to the anchors (the stretch form of the same values).
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The size along x (0) or y (1), keeping the anchors; like setting sizeDelta so that the rect has `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The rect in local space (relative to the pivot).
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }

    // Corners in local space / in the space of the root canvas (through the Transform chain, so rotation
    // and scale count): bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    // Whether a point of the root canvas space lies inside this rect (with the rotation and scale of the
    // Transform chain). False when the map is singular (a scale of 0).
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;
    // The local point (relative to the pivot) for a point of canvas space; nullopt when the map is singular.
    std::optional<Vec2> CanvasToLocal(Vec2 canvasPoint) const;

    // Places this object's Transform from the current values (called by every setter).
    void ApplyLayout();
    // Lays out `root` and its whole subtree now, top-down; inactive objects included. Cheap when nothing
    // changed (only positions that differ are written).
    static void ForceRebuildLayoutImmediate(GameObject& root);

private:
    // The parent's rect, or an empty rect at the parent's origin.
    Rect ParentRect() const;
    // A local position written to the Transform by someone else is folded into the anchored position.
    void AdoptTransformMoves() const;
    void ApplyToChildren();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    // What the last layout wrote into the Transform's local x/y.
    mutable Vec2 applied_{0, 0};
    mutable bool hasApplied_ = false;
};

} // namespace engine
