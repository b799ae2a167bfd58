#pragma once
// Finds the raycast-target graphics of its canvas under a screen point. A
// canvas layer takes pointer events only through a raycaster: its own, or for
// a nested canvas without one, the nearest raycaster of a canvas above it.
// Graphics outside an enclosing RectMask (a scroll view's viewport) are not
// hit, so a card scrolled out of view cannot be pressed.
//
// The blocking mask names the layers of objects that may block this
// raycaster. Every canvas draws above the world, so world colliders never
// stand in front of a canvas and no blocker exists in this engine; the mask is
// kept (and copied with the component) for code that configures it.
#include "engine/core/Cloneable.h"
#include "engine/physics/Layers.h"
#include "engine/ui/events/RaycastResult.h"

#include <vector>

namespace engine {

class Canvas;

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
public:
    GraphicRaycaster() = default;

    int BlockingMask() const { return blockingMask_; }
    void SetBlockingMask(int mask) { blockingMask_ = mask; }
    bool IgnoreReversedGraphics() const { return ignoreReversed_; }
    void SetIgnoreReversedGraphics(bool on) { ignoreReversed_ = on; }

    // The raycaster serving a canvas layer (see above), or null: the layer takes no pointer events.
    static GraphicRaycaster* ForLayer(const Canvas& layer);
    // Appends the hits of one layer, top first. The layer must be one this raycaster serves.
    void RaycastLayer(const Canvas& layer, Vec2 screenPoint, std::vector<RaycastResult>& results);

private:
    int blockingMask_ = Layers::kEverything;
    bool ignoreReversed_ = true;
};

} // namespace engine
