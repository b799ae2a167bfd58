/*
 * Keeps local values and derives the world map lazily: a change marks the node and its subtree
 * stale, and the next LocalToWorld call recomputes through the ancestors and caches the result.
 * The world setters convert through the parent and end in the local setters, so they share the
 * same invalidation. Rotation and LossyScale walk up the parents instead of reading the cached
 * map.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate(bool force) {
    // A stale node always has a stale subtree (computing a node refreshes its ancestors first), so the
    // walk can stop at the first node that is already stale.
    if (dirty_ && !force) return;
    dirty_ = true;
    // Reached only from a clean state or by a forced call, so several setters between two reads of
    // the map count once.
    ++version_;
    for (const auto& child : owner_->children_)
        child->transform_.Invalidate(false);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Invalidate();
}

void Transform::SetLocal(Vec3 position, float degrees, Vec3 scale) {
    localPosition_ = position;
    localRotation_ = degrees;
    localScale_ = scale;
    Invalidate();
}

const Affine& Transform::LocalToWorld() const {
    if (dirty_) {
        const Affine local = Affine::FromTRS(localPosition_, localRotation_, localScale_);
        const Transform* parent = ParentTransform();
        // The parent's map stands on the left because a point goes through the local map first.
        world_ = parent ? parent->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

std::optional<Affine> Transform::WorldToLocal() const {
    return LocalToWorld().Inverse();
}

Vec3 Transform::Position() const {
    const Affine& m = LocalToWorld();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    if (auto inverse = parent->WorldToLocal()) SetLocalPosition(inverse->Apply(position));
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = ParentTransform();
    // With the parent at 30 degrees, a world target of 90 stores 60. Angles are not wrapped to one
    // turn.
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Vec3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    auto inverse = WorldToLocal();
    return inverse ? inverse->Apply(world) : Vec3{};
}

} // namespace engine
