/*
 * Supplies what canvas graphics share: an owned material copy, a rect added on Awake, lookup of
 * the enclosing canvas, hit tests and drawing through mesh effects. Render either calls the
 * subclass's Draw directly or, when enabled effects exist, captures the meshes Draw emits, lets
 * each effect edit the vertices in turn and submits the result itself. Subclasses therefore only
 * describe their shape in Draw.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// Defined here, where Material is a complete type: the header only declares it, and destroying a
// unique_ptr needs the full class.
Graphic::Graphic() = default;
Graphic::~Graphic() = default;

Graphic::Graphic(const Graphic& other)
    : Behaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_),
      // Each copy owns its material, so changing one life icon's fade leaves the others alone.
      material_(other.material_ ? std::make_unique<Material>(*other.material_) : nullptr) {}

void Graphic::Awake() {
    if (GameObject* object = GetGameObject(); object && !object->GetComponent<RectTransform>()) {
        object->AddComponent<RectTransform>();
    }
}

void Graphic::SetMaterial(const Material* material) {
    material_ = material ? std::make_unique<Material>(*material) : nullptr;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    for (const GameObject* object = GetGameObject(); object; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) return canvas;
    }
    return nullptr;
}

void Graphic::Render(Painter& painter) const {
    std::vector<MeshEffect*> effects;
    if (const GameObject* object = GetGameObject()) {
        for (MeshEffect* effect : object->GetComponents<MeshEffect>())
            if (effect->IsEnabled()) effects.push_back(effect);
    }
    // When a capture is already running, the plain drawing goes into it, so BeginCapture is not
    // called a second time inside the first.
    if (effects.empty() || painter.Capturing()) {
        Draw(painter);
        return;
    }
    painter.BeginCapture();
    Draw(painter);
    std::vector<CapturedMesh> meshes = painter.EndCapture();
    // One list of every vertex, so an effect sees the whole graphic (a gradient spans all its quads).
    std::vector<MeshVertex> all;
    for (const CapturedMesh& mesh : meshes)
        all.insert(all.end(), mesh.vertices.begin(), mesh.vertices.end());
    if (!all.empty()) {
        const std::size_t count = all.size();
        for (MeshEffect* effect : effects) {
            effect->ModifyMesh(all);
            all.resize(count); // an effect may not change the number of vertices
        }
    }
    // Deals the edited vertices back in the order they were joined: with meshes of 4 and 8
    // vertices, the first takes 0 to 3 and the second 4 to 11. The resize above ensures there are
    // enough to copy.
    std::size_t next = 0;
    for (CapturedMesh& mesh : meshes) {
        std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(next), mesh.vertices.size(),
                    mesh.vertices.begin());
        next += mesh.vertices.size();
        painter.DrawMesh(mesh.model, mesh.vertices, mesh.indices, mesh.texture, mesh.blend);
    }
}

bool Graphic::IsRaycastHit(Vec2 screenPoint) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    const Canvas* canvas = GetCanvas();
    const RectTransform* rect = GetRectTransform();
    // Without an enabled canvas above there is no canvas space to convert the point into, so
    // nothing can be hit.
    if (!canvas || !rect) return false;
    return rect->ContainsCanvasPoint(canvas->RootCanvas()->ScreenToCanvas(screenPoint));
}

} // namespace engine
