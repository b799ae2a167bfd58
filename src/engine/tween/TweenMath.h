#pragma once
// The arithmetic a tween needs on the value kinds it animates (internal).
// Free functions rather than operators, so the value types stay as their
// owners wrote them.
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Color.h"

namespace engine::detail {

inline float Add(float a, float b) {
    return a + b;
}
inline float Sub(float a, float b) {
    return a - b;
}
inline float Scale(float a, float s) {
    return a * s;
}

inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec2 Scale(Vec2 a, float s) {
    return a * s;
}

inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
inline Vec3 Scale(Vec3 a, float s) {
    return a * s;
}

inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Scale(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

} // namespace engine::detail
