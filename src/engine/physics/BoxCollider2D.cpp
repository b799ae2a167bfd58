/*
 * Places a local box in the world for Physics2D's queries and ties its registration there to the
 * component's enable, disable and destroy callbacks.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"

#include <cmath>

namespace engine {

// Registration is not copied: the new collider enters Physics2D through its own OnEnable.
BoxCollider2D::BoxCollider2D(const BoxCollider2D& other)
    : Cloneable<BoxCollider2D>(other), size_(other.size_), offset_(other.offset_) {}

void BoxCollider2D::SetSize(Vec2 size) {
    // The negated comparison also catches NaN, and isfinite catches infinity. Zero is accepted; a
    // refused size leaves the old one in place.
    if (!(size.x >= 0 && size.y >= 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        LogWarning("collider size ({}, {}) refused: sizes must be finite and not negative", size.x, size.y);
        return;
    }
    size_ = size;
}

int BoxCollider2D::Layer() const {
    const GameObject* object = GetGameObject();
    return object ? object->Layer() : 0;
}

// The corners run around the outline, so Physics2D can treat corner i to i + 1 as an edge. Without
// a Transform the local corners are returned unchanged.
std::array<Vec2, 4> BoxCollider2D::WorldCorners() const {
    const Transform* transform = GetTransform();
    const Vec2 half = size_ * 0.5f;
    const std::array<Vec2, 4> local{offset_ + Vec2{-half.x, -half.y}, offset_ + Vec2{-half.x, half.y},
                                    offset_ + Vec2{half.x, half.y}, offset_ + Vec2{half.x, -half.y}};
    if (!transform) return local;
    std::array<Vec2, 4> world;
    for (std::size_t i = 0; i < 4; ++i)
        world[i] = transform->TransformPoint(Vec3(local[i])).XY();
    return world;
}

bool BoxCollider2D::IsQueryable() const {
    return IsActiveAndEnabled();
}

void BoxCollider2D::OnEnable() {
    Physics2D::Register(this);
}
void BoxCollider2D::OnDisable() {
    Physics2D::Unregister(this);
}
// Unregistering again after OnDisable does nothing, because the pointer is no longer listed.
void BoxCollider2D::OnDestroy() {
    Physics2D::Unregister(this);
}

} // namespace engine
