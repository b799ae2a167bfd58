#pragma once
// Tweens of a Transform: moves, scales and rotations about the view axis,
// punches and shakes. Each is keyed by the transform's GameObject and ends
// quietly when that object is destroyed. Punches and shakes work on local
// values (a shaken camera stays under its moving rig) and land exactly on the
// value they started from. Rotations are plain degrees: 350 to 10 turns back
// through 180, not the short way.
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class TransformTweens {
public:
    // ---- moves ----
    static Tween Move(Transform& transform, Vec3 end, float duration); // world position
    static Tween MoveLocal(Transform& transform, Vec3 end, float duration);
    static Tween MoveLocalX(Transform& transform, float x, float duration);
    static Tween MoveLocalY(Transform& transform, float y, float duration);

    // ---- scale and rotation ----
    static Tween Scale(Transform& transform, Vec3 end, float duration); // local scale
    static Tween Scale(Transform& transform, float uniform, float duration);
    static Tween Rotate(Transform& transform, float degrees, float duration); // world rotation
    static Tween RotateLocal(Transform& transform, float degrees, float duration);

    // ---- punches ----
    static Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform& transform, float degrees, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    // ---- shakes (in the view plane; depth is kept) ----
    static Tween ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
};

} // namespace engine
