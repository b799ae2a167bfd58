#pragma once
// A canvas: the root of a tree of UI graphics drawn in screen space, above
// the world, through the interface camera (screen-space-camera mode).
//
// A root canvas (no canvas above it) defines the canvas space: canvas units,
// y up, origin at the centre of the screen; one canvas unit is ScaleFactor
// pixels. Its RectTransform is kept at the screen's size in canvas units.
// A nested canvas draws with its parent unless it overrides sorting: then it
// and its subtree are drawn as their own layer at its own sort order.
//
// Canvases are drawn in ascending sort order (ties: a nested canvas after its
// parent, otherwise in the order they were enabled); graphics within a canvas
// in hierarchy order, so the last drawn is the top one.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;
    Canvas(const Canvas& other);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // No canvas above it.
    bool IsRootCanvas() const;
    // The root canvas this one draws in (itself when it is a root).
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    // The sort order it is drawn at: its own for a root or an overriding canvas, its parent's otherwise.
    int EffectiveSortingOrder() const;
    // Draws as its own layer: a root canvas or one that overrides sorting.
    bool IsLayer() const { return IsRootCanvas() || overrideSorting_; }

    // ---- the canvas space (meaningful on the root canvas; nested canvases ask their root) ----
    // Pixels per canvas unit: from the CanvasScaler on the root canvas's object when there is one (at
    // every screen size change), else as set (1 by default). Non-positive values are refused.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    // The screen (render output) in pixels; set by the renderer every frame and on resize.
    Vec2 ScreenSize() const;
    void SetScreenSize(Vec2 pixels);
    // The screen in canvas units (ScreenSize / ScaleFactor).
    Vec2 CanvasSize() const;
    // Screen pixels (origin top-left, y down) <-> canvas space (origin centre, y up).
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // Graphics drawn by this layer, bottom first: the subtree in hierarchy order, without subtrees of
    // nested layers. Only active, enabled graphics. Empty for a canvas that is not a layer.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Enabled layers on active objects, in drawing order (bottom first).
    static std::vector<Canvas*> LayersInDrawOrder();
    // Every raycast-target graphic under a screen point, top first (across all layers).
    static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    // The topmost raycast-target graphic under a screen point, or null.
    static Graphic* RaycastTop(Vec2 screenPoint);
    // Tells every root canvas the screen size (the renderer does this each frame).
    static void SetScreenSizeForAll(Vec2 pixels);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Keeps a root canvas's RectTransform and Transform matching the screen.
    void FitRootRect();
    const Canvas* ParentCanvas() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    Vec2 screenSize_{1080, 2340};
    std::uint64_t enableSequence_ = 0;
};

} // namespace engine
