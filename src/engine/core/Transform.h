#pragma once
// Position, rotation and scale of a GameObject: 2D plus depth. Local values
// are relative to the parent object; world values are derived through a
// cached local-to-world map that is invalidated whenever this object or one
// of its ancestors changes. The hierarchy itself lives on GameObject.
#include "engine/core/Affine.h"
#include "engine/core/Vec3.h"

#include <cstdint>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    // Rotation about the view axis in degrees, counter-clockwise.
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    // Sets all three local values with one invalidation.
    void SetLocal(Vec3 position, float degrees, Vec3 scale);

    // World position; setting it moves the local position through the parent's inverse map
    // (left unchanged when a parent is scaled to 0 and no local position could reach it).
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    // World rotation: the sum of the local rotations up the tree.
    float Rotation() const;
    void SetRotation(float degrees);
    // World scale: the product of the local scales up the tree (exact without rotated non-uniform scales).
    Vec3 LossyScale() const;

    const Affine& LocalToWorld() const;
    // nullopt when the map is singular.
    std::optional<Affine> WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld().ApplyVector(local); }
    // The local point for a world point; the local origin when the map is singular.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Grows by one whenever the world map of this object may have changed (for render caches).
    std::uint64_t Version() const { return version_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    // Marks this transform and its subtree stale; `force` also walks below already-stale nodes
    // (needed after re-parenting, when the stale-subtree invariant may not hold).
    void Invalidate(bool force = false);
    const Transform* ParentTransform() const;

    GameObject* owner_;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_ = Vec3::One();
    mutable Affine world_;
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
};

} // namespace engine
