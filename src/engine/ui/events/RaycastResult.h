#pragma once
// One UI graphic under a pointer, as a raycaster found it.
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"

namespace engine {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
    GameObject* gameObject = nullptr; // the graphic's object; valid for the current call
    Graphic* graphic = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    int sortingOrder = 0; // of the canvas layer it was drawn in
    int depth = 0;        // draw position inside that layer (higher: drawn later, on top)
    Vec2 screenPosition;

    bool IsValid() const { return gameObject != nullptr; }
};

} // namespace engine
