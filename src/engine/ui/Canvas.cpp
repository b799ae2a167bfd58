/*
 * Tracks enabled canvases in a file-wide list, sorts the layers among them and finds the graphics
 * under a point. Scale and screen size live on the root canvas, so nested canvases climb the
 * parent chain for each read or write, and FitRootRect then brings the root's rect in line.
 * Raycasts reuse the drawing order backwards: LayersInDrawOrder picks the layers,
 * GraphicsInDrawOrder lists the graphics of each, and both are walked from the end to meet the
 * topmost first.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {

namespace {

// Enabled canvases on active objects. Entries leave in OnDisable, which always runs before a
// canvas is destroyed, so the list never holds a freed canvas.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Grows with each enable of any canvas; LayersInDrawOrder uses the root's number to break ties in
// sort order.
std::uint64_t g_enableSequence = 0;

// The first enabled canvas strictly above `object`.
const Canvas* CanvasAbove(const GameObject& object) {
    for (const GameObject* p = object.Parent(); p; p = p->Parent()) {
        // A disabled canvas is passed over, so switching one off hands its nested canvases to the
        // next enabled one above, or makes them roots.
        if (const auto* canvas = p->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) return canvas;
    }
    return nullptr;
}

// Position of `target` in a pre-order walk of `root` (for ties between nested layers).
int PreOrderIndex(const GameObject& root, const GameObject& target) {
    // Counts the objects visited before the target: the root itself is 0 and its first child 1.
    int index = 0;
    int found = -1;
    root.VisitSubtree(true, [&](const GameObject& go) {
        if (&go == &target) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}

} // namespace

// The enable sequence is not copied: a copy takes its own number when it is enabled.
Canvas::Canvas(const Canvas& other)
    : Cloneable<Canvas>(other), sortingOrder_(other.sortingOrder_), overrideSorting_(other.overrideSorting_),
      scaleFactor_(other.scaleFactor_), screenSize_(other.screenSize_) {}

const Canvas* Canvas::ParentCanvas() const {
    const GameObject* object = GetGameObject();
    return object ? CanvasAbove(*object) : nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* canvas = this;
    // Ends on this canvas when no enabled one is above it, so the result is never null.
    while (const Canvas* parent = canvas->ParentCanvas())
        canvas = parent;
    return canvas;
}

Canvas* Canvas::RootCanvas() {
    return const_cast<Canvas*>(std::as_const(*this).RootCanvas());
}

int Canvas::EffectiveSortingOrder() const {
    // The nearest overriding canvas or the root supplies the order. Under a root of order 5, a
    // nested canvas set to 9 yields 5; with the override on it yields 9, and canvases nested below
    // it inherit that 9.
    if (overrideSorting_) return sortingOrder_;
    const Canvas* parent = ParentCanvas();
    return parent ? parent->EffectiveSortingOrder() : sortingOrder_;
}

float Canvas::ScaleFactor() const {
    return RootCanvas()->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        LogWarning("canvas scale factor {} refused (must be positive)", factor);
        return;
    }
    Canvas* root = RootCanvas();
    root->scaleFactor_ = factor;
    // With an enabled or disabled CanvasScaler on the root's object, this recomputes the factor
    // and replaces the one just stored.
    root->FitRootRect();
}

Vec2 Canvas::ScreenSize() const {
    return RootCanvas()->screenSize_;
}

void Canvas::SetScreenSize(Vec2 pixels) {
    // A size with a zero, negative or NaN side is dropped silently and the previous one stays.
    if (!(pixels.x > 0 && pixels.y > 0)) return;
    Canvas* root = RootCanvas();
    root->screenSize_ = pixels;
    root->FitRootRect();
}

Vec2 Canvas::CanvasSize() const {
    return ScreenSize() / ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const Vec2 size = ScreenSize();
    const float scale = ScaleFactor();
    // On a 1080 x 2340 screen at scale 2, pixel (0, 0) becomes (-270, 585): the offset from the
    // centre, with y flipped, divided by the scale. CanvasToScreen undoes exactly these steps.
    return {(screen.x - size.x * 0.5f) / scale, (size.y * 0.5f - screen.y) / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    const Vec2 size = ScreenSize();
    const float scale = ScaleFactor();
    return {size.x * 0.5f + canvas.x * scale, size.y * 0.5f - canvas.y * scale};
}

void Canvas::FitRootRect() {
    GameObject* object = GetGameObject();
    if (!object || !IsRootCanvas()) return;
    // Must come before the size comparison below, because CanvasSize divides by this factor.
    if (const auto* scaler = object->GetComponent<CanvasScaler>())
        scaleFactor_ = scaler->ScaleFor(screenSize_);
    // The root canvas's frame is the canvas space itself.
    Transform& transform = object->GetTransform();
    if (transform.LocalRotation() != 0.0f || !(transform.LocalScale() == Vec3::One())) {
        transform.SetLocal(transform.LocalPosition(), 0.0f, Vec3::One());
    }
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    if (!rect) return;
    const Vec2 half{0.5f, 0.5f};
    if (rect->SizeDelta() == CanvasSize() && rect->AnchorMin() == half && rect->AnchorMax() == half &&
        rect->Pivot() == half && rect->AnchoredPosition() == Vec2{}) {
        return; // already fitted: no layout pass
    }
    rect->Set(half, half, half, {0, 0}, CanvasSize());
}

void Canvas::OnEnable() {
    // Re-enabling a root gives it a higher number, so it moves above other roots with the same
    // sort order.
    enableSequence_ = ++g_enableSequence;
    Registry().push_back(this);
    FitRootRect();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

void Canvas::OnDestroy() {
    // Finds nothing to erase when OnDisable has already removed the entry.
    std::erase(Registry(), this);
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    const GameObject* self = GetGameObject();
    if (!self || !IsLayer() || !self->IsActiveInHierarchy()) return graphics;
    // Held in a std::function so that the lambda can call itself for the children.
    std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
        // The starting canvas is exempt, or an overriding one would cut off its own subtree at the
        // first step.
        if (&object != self) {
            if (const auto* nested = object.GetComponent<Canvas>()) {
                // A disabled nested canvas hides its subtree; an overriding one draws it as its own layer.
                if (!nested->IsEnabled() || nested->OverrideSorting()) return;
            }
        }
        // An object's own graphics go in before its children's, so children cover their parent and
        // later siblings cover earlier ones.
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (g->IsActiveAndEnabled()) graphics.push_back(g);
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            const GameObject* child = object.GetChild(i);
            // The object's own flag is enough here: self was checked against its whole hierarchy,
            // and each step down checks one more level.
            if (child->IsActiveSelf()) visit(*child);
        }
    };
    visit(*self);
    return graphics;
}

std::vector<Canvas*> Canvas::LayersInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        int order;
        std::uint64_t rootSequence;
        int treeIndex;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : Registry()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsLayer()) continue;
        const Canvas* root = canvas->RootCanvas();
        const int index =
            root == canvas ? 0 : PreOrderIndex(*root->GetGameObject(), *canvas->GetGameObject());
        entries.push_back({canvas, canvas->EffectiveSortingOrder(), root->enableSequence_, index});
    }
    // Say roots A and B, enabled in that order, and an overriding canvas C inside A all have order
    // 0: the result is A, C, B. Raise C to order 1 and it moves after B, leaving its root's place.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.rootSequence != b.rootSequence) return a.rootSequence < b.rootSequence;
        return a.treeIndex < b.treeIndex;
    });
    std::vector<Canvas*> layers;
    layers.reserve(entries.size());
    for (const Entry& e : entries)
        layers.push_back(e.canvas);
    return layers;
}

std::vector<Graphic*> Canvas::RaycastAll(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    const auto layers = LayersInDrawOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const auto graphics = (*layer)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            if ((*g)->IsRaycastHit(screenPoint)) hits.push_back(*g);
        }
    }
    return hits;
}

Graphic* Canvas::RaycastTop(Vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void Canvas::SetScreenSizeForAll(Vec2 pixels) {
    // Copy: fitting a rect may add a RectTransform, which must not disturb the walk.
    const auto canvases = Registry();
    for (Canvas* canvas : canvases) {
        // Nested canvases are skipped because SetScreenSize would only forward their call to a
        // root handled by this same loop.
        if (canvas->IsRootCanvas()) canvas->SetScreenSize(pixels);
    }
}

} // namespace engine
