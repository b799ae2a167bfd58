/*
 * Collects the graphics of a canvas layer that lie under a screen point, topmost first. ForLayer
 * climbs from the layer's object to find the raycaster in charge, and RaycastLayer then tests each
 * graphic and the masks above it.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Inside every enabled mask above the graphic (masks clip what they show and so what can be hit).
bool InsideMasks(const Graphic& graphic, Vec2 canvasPoint) {
    // Starts at the graphic's own object, so a mask there counts too.
    for (const GameObject* o = graphic.GetGameObject(); o; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        const auto* rect = o->GetComponent<RectTransform>();
        if (rect && !rect->ContainsCanvasPoint(canvasPoint)) return false;
    }
    return true;
}

} // namespace

GraphicRaycaster* GraphicRaycaster::ForLayer(const Canvas& layer) {
    for (const GameObject* o = layer.GetGameObject(); o; o = o->Parent()) {
        const auto* canvas = o->GetComponent<Canvas>();
        // A raycaster on an object without an enabled canvas is passed over.
        if (!canvas || !canvas->IsEnabled()) continue;
        for (auto* raycaster : o->GetComponents<GraphicRaycaster>()) {
            if (raycaster->IsActiveAndEnabled()) return raycaster;
        }
    }
    return nullptr;
}

void GraphicRaycaster::RaycastLayer(const Canvas& layer, Vec2 screenPoint,
                                    std::vector<RaycastResult>& results) {
    const auto graphics = layer.GraphicsInDrawOrder();
    // Masks are tested in canvas coordinates, the graphic itself in screen coordinates.
    const Vec2 canvasPoint = layer.RootCanvas()->ScreenToCanvas(screenPoint);
    // The test comes before the decrement: three graphics give 2, 1, 0, and an empty list ends at
    // once without the unsigned index wrapping.
    for (std::size_t i = graphics.size(); i-- > 0;) {
        Graphic* g = graphics[i];
        if (!g->IsRaycastHit(screenPoint) || !InsideMasks(*g, canvasPoint)) continue;
        RaycastResult r;
        r.gameObject = g->GetGameObject();
        r.graphic = g;
        r.raycaster = this;
        r.sortingOrder = layer.EffectiveSortingOrder();
        r.depth = static_cast<int>(i);
        r.screenPosition = screenPoint;
        results.push_back(r);
    }
}

} // namespace engine
