/*
 * Builds, combines, applies and inverts transforms whose x/y part is a 2x2 matrix plus an offset,
 * while z has its own scale and offset. Points take the offset and vectors do not.
 */
#include "engine/core/Affine.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine Affine::FromTRS(Vec3 t, float degrees, Vec3 s) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(radians));
    const float sn = static_cast<float>(std::sin(radians));
    Affine m;
    m.a = cs * s.x;
    m.b = -sn * s.y;
    m.c = sn * s.x;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.sz = s.z;
    m.tz = t.z;
    return m;
}

Affine Affine::operator*(const Affine& r) const {
    Affine m;
    m.a = a * r.a + b * r.c;
    m.b = a * r.b + b * r.d;
    m.c = c * r.a + d * r.c;
    m.d = c * r.b + d * r.d;
    // The offset of r passes through this linear part before this offset is added, so the order of
    // the operands matters.
    m.tx = a * r.tx + b * r.ty + tx;
    m.ty = c * r.tx + d * r.ty + ty;
    m.sz = sz * r.sz;
    m.tz = sz * r.tz + tz;
    return m;
}

Vec3 Affine::Apply(Vec3 p) const {
    return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz};
}

Vec3 Affine::ApplyVector(Vec3 v) const {
    return {a * v.x + b * v.y, c * v.x + d * v.y, sz * v.z};
}

std::optional<Affine> Affine::Inverse() const {
    const float det = a * d - b * c;
    constexpr float kTiny = 1e-12f;
    // The limit applies to the determinant, a product of scales: 1e-7 on both x and y gives about
    // 1e-14 and counts as singular.
    if (!std::isfinite(det) || std::fabs(det) < kTiny || std::fabs(sz) < kTiny) return std::nullopt;
    Affine m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // Undoes the offset in the inverted space: with a = 2, d = 1, b = c = 0 and tx = 6, m.a is 0.5
    // and m.tx is -3.
    m.tx = -(m.a * tx + m.b * ty);
    m.ty = -(m.c * tx + m.d * ty);
    m.sz = 1.0f / sz;
    m.tz = -tz / sz;
    return m;
}

} // namespace engine
