/*
 * Answers box, point and ray queries by walking a registry of collider pointers in registration
 * order. A query filters colliders with Usable, asks the remaining ones for their current world
 * corners and runs a geometric test on that quad, so no cached shape needs refreshing after an
 * object moves. BoxCollider2D adds and removes itself through Register and Unregister; the
 * registry does not own the colliders.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Enabled colliders. They leave in OnDisable, which always runs before a collider is destroyed.
std::vector<BoxCollider2D*>& Registry() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}

using Quad = std::array<Vec2, 4>;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b is turned counter-clockwise from a, negative when clockwise, zero when they are
// parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Builds the corners from two rotated half-axes, in the same outline order as WorldCorners. A size
// of (2, 4) at 0 degrees gives ax (1, 0) and ay (0, 2), so the first corner is center + (-1, -2).
Quad BoxCorners(Vec2 center, Vec2 size, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const Vec2 ax{c * size.x * 0.5f, s * size.x * 0.5f};
    const Vec2 ay{-s * size.y * 0.5f, c * size.y * 0.5f};
    return {center - ax - ay, center - ax + ay, center + ax + ay, center + ax - ay};
}

// Separating-axis test for two convex quads (parallelograms: a box under any affine map).
bool QuadsOverlap(const Quad& a, const Quad& b) {
    // Tries only the edge normals of p as axes, which is why the test runs both ways round below.
    auto separated = [](const Quad& p, const Quad& q) {
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 edge = p[(i + 1) % 4] - p[i];
            const Vec2 axis{-edge.y, edge.x};
            if (axis.x == 0 && axis.y == 0) continue; // a degenerate (zero-size) side
            float pMin = Dot(axis, p[0]), pMax = pMin;
            float qMin = Dot(axis, q[0]), qMax = qMin;
            for (std::size_t k = 1; k < 4; ++k) {
                pMin = std::min(pMin, Dot(axis, p[k]));
                pMax = std::max(pMax, Dot(axis, p[k]));
                qMin = std::min(qMin, Dot(axis, q[k]));
                qMax = std::max(qMax, Dot(axis, q[k]));
            }
            // The strict comparison keeps boxes that merely touch from counting as separated.
            if (pMax < qMin || qMax < pMin) return true;
        }
        return false;
    };
    return !separated(a, b) && !separated(b, a);
}

bool QuadContains(const Quad& q, Vec2 p) {
    // Inside (or on) a convex quad: the point is on the same side of every edge.
    bool hasPos = false, hasNeg = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const float side = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        // Only mixed signs reject the point, so the winding does not matter: a mirrored box flips
        // the signs together. A point on an edge gives 0 there and sets neither flag.
        hasPos |= side > 0;
        hasNeg |= side < 0;
    }
    return !(hasPos && hasNeg);
}

// Entry of a ray into a convex quad (Cyrus-Beck clipping). Fills `t` (ray parameter) and `normal`.
bool RayQuad(const Quad& q, Vec2 origin, Vec2 dir, float maxT, float& t, Vec2& normal) {
    // Orientation of the quad, so outward normals point outwards for mirrored boxes too.
    const float area = Cross(q[1] - q[0], q[2] - q[0]) + Cross(q[2] - q[0], q[3] - q[0]);
    // `area` is twice the signed area. A box flattened to a line or a point has none, so rays pass
    // it by.
    if (area == 0) return false;
    const float sign = area > 0 ? 1.0f : -1.0f;
    // The ray is kept as the interval [tEnter, tExit], which the edges shrink in turn. If no edge
    // raises tEnter above 0, the normal stays zero.
    float tEnter = 0, tExit = maxT;
    Vec2 enterNormal{0, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = q[(i + 1) % 4] - q[i];
        // Unmirrored corners run clockwise, so sign is -1: the left edge (0, h) then gives (-h,
        // 0), pointing left.
        Vec2 outward{edge.y * sign, -edge.x * sign};
        const float len = outward.Length();
        if (len == 0) continue;
        outward = outward / len;
        const float denom = Dot(outward, dir);
        const float dist = Dot(outward, origin - q[i]); // > 0: outside this edge
        // A ray parallel to an edge either lies wholly outside it and misses, or is not limited by
        // it. Handling this first also avoids dividing by zero.
        if (denom == 0) {
            if (dist > 0) return false;
            continue;
        }
        const float tEdge = -dist / denom;
        if (denom < 0) { // entering
            if (tEdge > tEnter) {
                tEnter = tEdge;
                enterNormal = outward;
            }
        } else if (tEdge < tExit) {
            tExit = tEdge;
        }
        // For a box spanning x 2..4 and y -1..1 and a ray from (0, 0) along +x, the left edge sets
        // tEnter to 2 and the right edge sets tExit to 4: a hit at 2 with normal (-1, 0). With
        // maxT 1, tEnter 2 exceeds tExit 1 and the ray misses.
        if (tEnter > tExit) return false;
    }
    t = tEnter;
    normal = enterNormal;
    return true;
}

bool Usable(const BoxCollider2D* c, int mask) {
    return c->IsQueryable() && Layers::InMask(c->Layer(), mask);
}

bool ValidSize(Vec2 size) {
    return size.x >= 0 && size.y >= 0 && std::isfinite(size.x) && std::isfinite(size.y);
}

} // namespace

// This is the live registry, not a copy: enabling or disabling a collider while iterating over it
// changes the vector underneath.
const std::vector<BoxCollider2D*>& Physics2D::Colliders() {
    return Registry();
}

// A collider already listed keeps its place. One that was disabled and enabled again joins at the
// end, which can change which collider a query finds first.
void Physics2D::Register(BoxCollider2D* collider) {
    auto& colliders = Registry();
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
        colliders.push_back(collider);
}

void Physics2D::Unregister(BoxCollider2D* collider) {
    std::erase(Registry(), collider);
}

std::vector<BoxCollider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int mask) {
    std::vector<BoxCollider2D*> found;
    if (!ValidSize(size) || !std::isfinite(angle)) return found;
    const Quad query = BoxCorners(center, size, angle);
    for (BoxCollider2D* c : Registry()) {
        if (Usable(c, mask) && QuadsOverlap(query, c->WorldCorners())) found.push_back(c);
    }
    return found;
}

BoxCollider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int mask) {
    if (!ValidSize(size) || !std::isfinite(angle)) return nullptr;
    const Quad query = BoxCorners(center, size, angle);
    for (BoxCollider2D* c : Registry()) {
        if (Usable(c, mask) && QuadsOverlap(query, c->WorldCorners())) return c;
    }
    return nullptr;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, int mask) {
    for (BoxCollider2D* c : Registry()) {
        if (Usable(c, mask) && QuadContains(c->WorldCorners(), point)) return c;
    }
    return nullptr;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int mask) {
    std::vector<RaycastHit2D> hits;
    const float length = direction.Length();
    // The negated comparisons reject NaN too. An infinite or zero `distance` is allowed.
    if (!(length > 0) || !std::isfinite(length) || !(distance >= 0)) return hits;
    // With a unit direction, t is a world distance: direction (3, 4) becomes (0.6, 0.8), and
    // `distance` 10 reaches 10 units, not 50.
    const Vec2 dir = direction / length;
    for (BoxCollider2D* c : Registry()) {
        if (!Usable(c, mask)) continue;
        float t = 0;
        Vec2 normal;
        if (!RayQuad(c->WorldCorners(), origin, dir, distance, t, normal)) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = origin + dir * t;
        hit.normal = normal;
        hit.distance = t;
        // A hit at 2 on a ray of length 8 gives 0.25; an infinite or zero length gives 0 instead
        // of a division.
        hit.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
        hits.push_back(hit);
    }
    // The stable sort keeps registry order among equal distances, for example several boxes that
    // contain the origin and so share distance 0. Raycast relies on this when it takes the front
    // hit.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int mask) {
    auto hits = RaycastAll(origin, direction, distance, mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

} // namespace engine
