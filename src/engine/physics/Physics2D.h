#pragma once
// Queries over the enabled 2D box colliders of every scene: an overlap box and
// a ray, each on a layer mask. Results come in the order the colliders were
// enabled, so the same scene always gives the same "first" collider.
// Touching counts as overlapping.
#include "engine/core/Vec2.h"
#include "engine/physics/Layers.h"

#include <limits>
#include <vector>

namespace engine {

class BoxCollider2D;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr; // null: nothing hit
    Vec2 point;                        // where the ray enters the box (the origin when it starts inside)
    Vec2 normal;                       // outward normal of the face hit (zero when it starts inside)
    float distance = 0;                // from the origin along the ray, in world units
    float fraction = 0;                // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider on a layer in `mask` that overlaps the box centred at `center` with `size`,
    // turned by `angle` degrees; null when none. A negative or non-finite size finds nothing.
    static BoxCollider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int mask = Layers::kEverything);
    static std::vector<BoxCollider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                     int mask = Layers::kEverything);
    // Colliders on a layer in `mask` that contain `point`.
    static BoxCollider2D* OverlapPoint(Vec2 point, int mask = Layers::kEverything);

    // The nearest collider on a layer in `mask` along the ray from `origin` in `direction` (any length,
    // not zero) up to `distance`; ties go to the earlier-enabled collider. A zero direction hits nothing.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                int mask = Layers::kEverything);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                int mask = Layers::kEverything);

    // Enabled colliders, in the order they were enabled (BoxCollider2D keeps this up to date).
    static const std::vector<BoxCollider2D*>& Colliders();

private:
    friend class BoxCollider2D;
    static void Register(BoxCollider2D* collider);
    static void Unregister(BoxCollider2D* collider);
};

} // namespace engine
