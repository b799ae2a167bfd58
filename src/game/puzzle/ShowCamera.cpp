/*
 * Puts an object with its whole subtree on the "Show" layer and hangs this camera on it until Hide
 * undoes both. target_ and oldLayer_ carry the state between the two calls.
 */
#include "game/puzzle/ShowCamera.h"

#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"

namespace seatwise {
namespace {

void SetLayerDeep(engine::GameObject& root, int layer) {
    root.VisitSubtree(true, [layer](engine::GameObject& o) {
        o.SetLayer(layer);
        return true;
    });
}

} // namespace

void ShowCamera::Show(engine::GameObject& target, engine::Vec3 offset) {
    target_ = &target;
    oldLayer_ = target.Layer();
    const int show = engine::Layers::NameToLayer("Show");
    // A negative result means the name is not known, so the engine's constant is used.
    SetLayerDeep(target, show >= 0 ? show : engine::Layers::kShow);
    engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    self->SetParent(&target, false);
    self->GetTransform().SetLocalPosition(offset + engine::Vec3{0, 0, -1});
}

void ShowCamera::Hide() {
    // The target may be gone by now; the camera is still switched off and detached.
    if (engine::GameObject* target = target_.Get()) SetLayerDeep(*target, oldLayer_);
    target_.Reset();
    engine::GameObject* self = GetGameObject();
    self->SetActive(false);
    self->SetParent(nullptr, true);
}

} // namespace seatwise
