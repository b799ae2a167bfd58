/*
 * Each public call picks a getter and setter for one transform property and hands them to
 * Tween::To, Punch or Shake, with the transform as target. Bind builds every such pair around a
 * Ref to the GameObject, so the lifetime check sits in one place and the property functions only
 * say what to read and write. The property is then read and written through that pair, not by the
 * calls here.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// Getter and setter of one transform property through a weak handle, so they can never reach a freed
// object even if called after the liveness check.
template <typename T> struct Property {
    Tween::Getter<T> get;
    Tween::Setter<T> set;
};

// T comes first because callers must name it, as in Bind<Vec3>; the two lambda types are deduced.
template <typename T, typename Read, typename Write>
Property<T> Bind(Transform& transform, Read read, Write write) {
    // The handle refers to the GameObject, and the transform is fetched from it again on each
    // call. Capturing the Transform reference itself would leave it dangling once the object is
    // destroyed.
    Ref<GameObject> ref(&transform.GetGameObject());
    return {[ref, read]() -> T {
                GameObject* go = ref.Get();
                // A read after the object is gone gives a default value instead of failing; the
                // setter below drops its write in the same case.
                return go ? read(go->GetTransform()) : T{};
            },
            [ref, write](T value) {
                if (GameObject* go = ref.Get()) write(go->GetTransform(), value);
            }};
}

Property<Vec3> WorldPosition(Transform& t) {
    return Bind<Vec3>(
        t, [](Transform& x) { return x.Position(); }, [](Transform& x, Vec3 v) { x.SetPosition(v); });
}
Property<Vec3> LocalPosition(Transform& t) {
    return Bind<Vec3>(
        t, [](Transform& x) { return x.LocalPosition(); },
        [](Transform& x, Vec3 v) { x.SetLocalPosition(v); });
}
Property<float> LocalX(Transform& t) {
    return Bind<float>(
        t, [](Transform& x) { return x.LocalPosition().x; },
        [](Transform& x, float v) {
            // The position is read again at every write, so only x changes: writing 3 to (1, 5, 0)
            // gives (3, 5, 0). A position captured at the start would undo what others do to y and
            // z meanwhile.
            Vec3 p = x.LocalPosition();
            p.x = v;
            x.SetLocalPosition(p);
        });
}
Property<float> LocalY(Transform& t) {
    return Bind<float>(
        t, [](Transform& x) { return x.LocalPosition().y; },
        [](Transform& x, float v) {
            // Same pattern as LocalX, which lets an x tween and a y tween run on one transform
            // together.
            Vec3 p = x.LocalPosition();
            p.y = v;
            x.SetLocalPosition(p);
        });
}
Property<Vec3> LocalScale(Transform& t) {
    return Bind<Vec3>(
        t, [](Transform& x) { return x.LocalScale(); }, [](Transform& x, Vec3 v) { x.SetLocalScale(v); });
}
Property<float> WorldRotation(Transform& t) {
    return Bind<float>(
        t, [](Transform& x) { return x.Rotation(); }, [](Transform& x, float v) { x.SetRotation(v); });
}
Property<float> LocalRotation(Transform& t) {
    return Bind<float>(
        t, [](Transform& x) { return x.LocalRotation(); },
        [](Transform& x, float v) { x.SetLocalRotation(v); });
}

// Takes the pair by value because both functions are moved out of it. The property must have been
// built from the same t, since t alone becomes the target.
template <typename T> Tween ToOn(Transform& t, Property<T> p, T end, float duration) {
    return Tween::To(TweenTarget(t), std::move(p.get), std::move(p.set), end, duration);
}

} // namespace

Tween TransformTweens::Move(Transform& t, Vec3 end, float d) {
    // Uses the Position pair, while MoveLocal and the single-axis moves use the local one.
    return ToOn(t, WorldPosition(t), end, d);
}
Tween TransformTweens::MoveLocal(Transform& t, Vec3 end, float d) {
    return ToOn(t, LocalPosition(t), end, d);
}
Tween TransformTweens::MoveLocalX(Transform& t, float x, float d) {
    return ToOn(t, LocalX(t), x, d);
}
Tween TransformTweens::MoveLocalY(Transform& t, float y, float d) {
    return ToOn(t, LocalY(t), y, d);
}
Tween TransformTweens::Scale(Transform& t, Vec3 end, float d) {
    return ToOn(t, LocalScale(t), end, d);
}
Tween TransformTweens::Scale(Transform& t, float uniform, float d) {
    // One factor goes to all three axes, z included: 0.5 becomes (0.5, 0.5, 0.5).
    return ToOn(t, LocalScale(t), Vec3{uniform, uniform, uniform}, d);
}
Tween TransformTweens::Rotate(Transform& t, float degrees, float d) {
    return ToOn(t, WorldRotation(t), degrees, d);
}
Tween TransformTweens::RotateLocal(Transform& t, float degrees, float d) {
    return ToOn(t, LocalRotation(t), degrees, d);
}

Tween TransformTweens::PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    // Punches act on the local position, so the object still follows a parent that moves during
    // the punch.
    auto p = LocalPosition(t);
    return Tween::Punch(TweenTarget(t), std::move(p.get), std::move(p.set), punch, d, vibrato, elasticity);
}
Tween TransformTweens::PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    auto p = LocalScale(t);
    return Tween::Punch(TweenTarget(t), std::move(p.get), std::move(p.set), punch, d, vibrato, elasticity);
}
Tween TransformTweens::PunchRotation(Transform& t, float degrees, float d, int vibrato, float elasticity) {
    // The local rotation is a single float, so the punch strength is one number here and not a
    // vector.
    auto p = LocalRotation(t);
    return Tween::Punch(TweenTarget(t), std::move(p.get), std::move(p.set), degrees, d, vibrato, elasticity);
}

// Shakes take the duration before the strength, while punches take the strength first. In the
// overloads where both are floats, swapped arguments still compile.
Tween TransformTweens::ShakePosition(Transform& t, float d, Vec3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
    auto p = LocalPosition(t);
    return Tween::Shake(TweenTarget(t), std::move(p.get), std::move(p.set), d, strength, vibrato, randomness,
                        fadeOut);
}
Tween TransformTweens::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness,
                                     bool fadeOut) {
    // z gets no strength, so the shake stays in x and y: a strength of 2 becomes (2, 2, 0).
    return ShakePosition(t, d, Vec3{strength, strength, 0.0f}, vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness,
                                     bool fadeOut) {
    // Shakes the local rotation, as PunchRotation does, so the parent's own rotation is left out
    // of the value being shaken.
    auto p = LocalRotation(t);
    return Tween::Shake(TweenTarget(t), std::move(p.get), std::move(p.set), d, strength, vibrato, randomness,
                        fadeOut);
}

} // namespace engine
