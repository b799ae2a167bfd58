#pragma once
// One touch-gesture event of the finger: touch start, swipe start, swipe and
// touch up, in output pixels with y pointing UP (so an upward swipe has a
// positive delta y, as the game's drag rules read it).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

enum class GestureType { TouchStart, SwipeStart, Swipe, TouchUp };

struct Gesture {
    GestureType type = GestureType::TouchStart;
    // The pointer that is the finger (-1: the mouse).
    int fingerIndex = -1;
    // Screen position in output pixels (origin top-left, y down), for camera and canvas conversions.
    Vec2 position;
    Vec2 startPosition;
    // Movement with y up: since the previous sample for swipe and touch up; since touch start for swipe
    // start (the movement that made it a swipe).
    Vec2 deltaPosition;
    // Whole movement since touch start, y up.
    Vec2 swipeVector;
    // Seconds (real time) since touch start.
    double actionTime = 0;
    // The top UI element under the finger when it went down (kept for the whole touch); null if none or
    // destroyed since.
    Ref<GameObject> pickedUIElement;

    GameObject* PickedUIElement() const { return pickedUIElement.Get(); }
    bool IsOverGui() const { return pickedUIElement.Get() != nullptr; }
};

} // namespace engine
