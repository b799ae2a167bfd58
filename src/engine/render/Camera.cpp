/*
 * Keeps the list of enabled cameras and maps points between world units and output pixels. The
 * mappings share one scale, PixelsPerUnit, and put the camera's position at the screen centre;
 * with no transform the eye is the origin. ScreenToWorldPoint undoes View by hand, so the two must
 * change together.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Enabled cameras in the order they were enabled (leave in OnDisable, before any destroy).
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Camera* Camera::Main() {
    for (Camera* c : Cameras()) {
        // A marked camera wins over an earlier unmarked one; among equals, the one enabled first
        // wins.
        if (c->main_ && c->IsActiveAndEnabled()) return c;
    }
    for (Camera* c : Cameras()) {
        if (c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    // The negated comparison also refuses NaN. Zero would make PixelsPerUnit divide by zero.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        LogWarning("orthographic size {} refused (must be positive)", size);
        return;
    }
    orthographicSize_ = size;
}

void Camera::SetScreenSize(Vec2 pixels) {
    if (pixels.x > 0 && pixels.y > 0) screenSize_ = pixels;
}

Affine Camera::View() const {
    const Vec3 eye = GetTransform() ? GetTransform()->Position() : Vec3{};
    const float k = PixelsPerUnit();
    Affine view;
    view.a = k;
    // World y goes up, pixel y down. At 1080x2340 and size 5, k is 234: one unit above the eye
    // lands at y 1170 - 234 = 936.
    view.d = -k;
    view.tx = screenSize_.x * 0.5f - eye.x * k;
    view.ty = screenSize_.y * 0.5f + eye.y * k;
    view.tz = -eye.z;
    return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return View().Apply(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = GetTransform() ? GetTransform()->Position() : Vec3{};
    const float k = PixelsPerUnit();
    return {eye.x + (screen.x - screenSize_.x * 0.5f) / k, eye.y - (screen.y - screenSize_.y * 0.5f) / k,
            eye.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0, 0, 1}};
}

bool Camera::IsVisible(Vec2 min, Vec2 max) const {
    // The bottom-left pixel gives the lowest world corner, because y flips.
    const Vec3 a = ScreenToWorldPoint({0, screenSize_.y, 0});
    const Vec3 b = ScreenToWorldPoint({screenSize_.x, 0, 0});
    return max.x >= a.x && min.x <= b.x && max.y >= a.y && min.y <= b.y;
}

} // namespace engine
