#pragma once
// The local-to-world map of a 2D-plus-depth transform: a 2x2 linear part and
// a translation in the view plane, and an independent scale and offset along
// z. Rotation is only ever about the view axis, so z never mixes with x/y.
#include "engine/core/Vec3.h"

#include <optional>

namespace engine {

struct Affine {
    // x' = a*x + b*y + tx;  y' = c*x + d*y + ty;  z' = sz*z + tz
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;
    float sz = 1.0f, tz = 0.0f;

    // Translate * Rotate(degrees about z) * Scale.
    static Affine FromTRS(Vec3 translation, float degrees, Vec3 scale);
    // The map that applies rhs first, then this.
    Affine operator*(const Affine& rhs) const;
    Vec3 Apply(Vec3 point) const;
    // Applies the linear part only (directions, offsets).
    Vec3 ApplyVector(Vec3 vector) const;
    // nullopt when the map is singular (a scale of 0 somewhere up the tree).
    std::optional<Affine> Inverse() const;
};

} // namespace engine
