#pragma once
// An orthographic camera looking down the view axis at the world (y up).
// Orthographic size is half the visible height in world units; the width
// follows the screen's aspect. The screen is the render output in pixels
// (origin top-left, y down), set by the renderer every frame.
#include "engine/core/Affine.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Color.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length; into the screen
};

class Camera : public Cloneable<Camera> {
public:
    Camera() = default;

    float OrthographicSize() const { return orthographicSize_; }
    // Must be positive and finite; refused with a warning otherwise.
    void SetOrthographicSize(float size);
    Color Background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }
    // The main camera draws the world; others only convert points.
    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }
    // Only objects on these layers are drawn (bit per layer; all by default).
    unsigned CullingMask() const { return cullingMask_; }
    void SetCullingMask(unsigned mask) { cullingMask_ = mask; }

    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels);

    // Pixels per world unit.
    float PixelsPerUnit() const { return screenSize_.y / (2.0f * orthographicSize_); }
    // World (x, y) -> screen pixels; z of the result is the depth along the view axis from the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels (z: depth from the camera) -> world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The ray from the camera plane through a screen point, into the scene.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Whether any part of the world box [min, max] is on screen.
    bool IsVisible(Vec2 min, Vec2 max) const;
    // The world -> output pixels map.
    Affine View() const;

    // The enabled main camera (the first enabled camera if none is marked main), or null.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Color background_ = Color::FromBytes(0x20, 0x24, 0x2C);
    bool main_ = true;
    unsigned cullingMask_ = 0xFFFFFFFFu;
    Vec2 screenSize_{1080, 2340};
};

} // namespace engine
