/*
 * Copies the target's position plus Offset on each Update. SetTarget only stores its values, and
 * without a target the object stays put.
 */
#include "game/util/FollowEffect.h"
#include "engine/core/GameObject.h"

namespace seatwise {

void FollowEffect::SetTarget(engine::GameObject* target, engine::Vec3 offset) {
    target_ = target;
    Offset = offset;
}

void FollowEffect::Update() {
    if (engine::GameObject* target = target_.Get()) {
        engine::Vec3 p = target->GetTransform().Position();
        GetTransform()->SetPosition({p.x + Offset.x, p.y + Offset.y, p.z + Offset.z});
    }
}

} // namespace seatwise
