#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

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

bool Graphic::IsRaycastHit(Vec2 screenPoint) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    const Canvas* canvas = GetCanvas();
    const RectTransform* rect = GetRectTransform();
    if (!canvas || !rect) return false;
    return rect->ContainsCanvasPoint(canvas->RootCanvas()->ScreenToCanvas(screenPoint));
}

} // namespace engine
