/*
 * Throws the children of an object outward and then removes it. Explosion gives each child a
 * starting velocity and a delayed shrink, and starts Finish; from then on Update moves the pieces
 * frame by frame until Finish destroys the object. Before Explosion the piece list is empty, so
 * Update has nothing to move.
 */
#include "game/util/Fragment.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/util/Pool_Effect.h"
#include <cmath>

namespace seatwise {

void Fragment::Explosion() {
    engine::GameObject* self = GetGameObject();
    self->SetParent(nullptr, true);
    self->SetActive(true);
    const engine::Vec3 centre = self->GetTransform().Position();
    if (engine::GameObject* crash = Pool_Effect::GetResources("018_crash02", 1.0f)) {
        crash->GetTransform().SetPosition({centre.x, centre.y + 1.0f, centre.z});
    }
    const int layer = engine::Layers::NameToLayer("Fragment");
    pieces_.clear();
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        engine::GameObject* child = self->GetChild(i);
        if (layer >= 0) child->SetLayer(layer);
        engine::Vec3 away = child->GetTransform().Position();
        // Depth is dropped, so pieces spread in the x/y plane and each keeps its own z.
        away = {away.x - centre.x, away.y - centre.y, 0};
        const float distance = std::sqrt(away.x * away.x + away.y * away.y);
        // Pieces at the centre fly straight up; the push fades to nothing at the radius.
        const engine::Vec3 dir =
            distance > 1e-4f ? engine::Vec3{away.x / distance, away.y / distance, 0} : engine::Vec3{0, 1, 0};
        // The push is a speed: 200 / 100 = 2 at the centre, 1 at distance 2.5, and 0 from distance
        // 5 on, where a piece only falls.
        const float push = distance < kRadius ? kForce / kMass * (1.0f - distance / kRadius) : 0.0f;
        pieces_.push_back({engine::Ref<engine::GameObject>(child), {dir.x * push, dir.y * push, 0}});
        // The 2.5 s delay and 0.5 s of shrinking end together with the 3 s wait in Finish; change
        // these times together, or pieces vanish before they have shrunk.
        engine::TransformTweens::Scale(child->GetTransform(), 0.01f, 0.5f)
            .SetDelay(2.5f)
            .SetEase(engine::Ease::Linear);
    }
    StartRoutine(Finish());
}

void Fragment::Update() {
    const float dt = static_cast<float>(GetTime().DeltaTime());
    for (Piece& piece : pieces_) {
        engine::GameObject* object = piece.object.Get();
        // A piece can be destroyed on its own while the others still fly.
        if (!object) continue;
        piece.velocity.y += kGravity * dt;
        engine::Vec3 p = object->GetTransform().Position();
        object->GetTransform().SetPosition({p.x + piece.velocity.x * dt, p.y + piece.velocity.y * dt, p.z});
    }
}

engine::Routine Fragment::Finish() {
    co_await engine::WaitForSeconds(3.0);
    GetGameObject()->SetActive(false);
    engine::Destroy(GetGameObject());
}

} // namespace seatwise
