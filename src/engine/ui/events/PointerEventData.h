#pragma once
// What the event system knows about one pointer: where it is, what it went
// down on, what it drags and what it hovers. Handlers receive it with every
// pointer event. Object fields are weak: a destroyed object reads as null.
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/events/RaycastResult.h"

#include <vector>

namespace engine {

class EventSystem;

struct PointerEventData {
    int pointerId = -1;
    // Screen pixels (origin top-left, y down).
    Vec2 position;
    // Movement since the previous event of this pointer, screen pixels, y down.
    Vec2 delta;
    Vec2 pressPosition;
    bool pressed = false;
    bool dragging = false;
    // False lets a drag begin on the first move.
    bool useDragThreshold = true;
    // A click is sent on release only while this holds (a drag that begins clears it).
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;

    // The top hit under the pointer now / where it went down. The pointers in these are valid for the
    // current event only.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;    // the object hovered (the hit object)
    Ref<GameObject> pointerPress;    // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress; // the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;     // the object that takes the drag
    std::vector<Ref<GameObject>> hovered;

    EventSystem* eventSystem = nullptr;

    GameObject* PointerEnter() const { return pointerEnter.Get(); }
    GameObject* PointerPress() const { return pointerPress.Get(); }
    GameObject* PointerDrag() const { return pointerDrag.Get(); }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

} // namespace engine
