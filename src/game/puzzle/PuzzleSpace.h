#pragma once
// Conversions between the finger, the map and the panel during a level. The
// dragged icon is drawn where the seat query looks: PersonOffset world units
// above the finger on the map plane, so what the player sees under the icon
// is what the drop hits on every screen size and zoom.
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace seatwise {

class PuzzleSpace {
public:
    // The level camera (CameraControl's), else the main camera; null without either.
    static engine::Camera* LevelCamera();
    // The finger's point on the map plane (the origin of the camera ray through it).
    static engine::Vec3 FingerWorld(engine::Vec2 screen);
    // The point the lifted icon floats over: PersonOffset above the finger.
    static engine::Vec3 DragPoint(engine::Vec2 screen);
    // A world point of the map -> the interface plane (where panels live).
    static engine::Vec3 WorldToPanel(engine::Vec3 world);
    // Where the finger goes so that the lifted icon is over a world point (the reverse of DragPoint).
    static engine::Vec2 FingerFor(engine::Vec3 world);
    // How much larger than at the default camera the map is drawn: seated cards, the ghost portrait
    // and the effects on seats are scaled by it, so they keep their size against the room.
    static float MapScale();
    // The screen point of the centre of an interface object (one with a RectTransform).
    static engine::Vec2 ScreenOfPanelObject(const engine::GameObject& object);
};

} // namespace seatwise
