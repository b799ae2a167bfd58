/*
 * Each placement maps a world position through UIRoot onto the interface plane, and every setter
 * places at once instead of waiting for the next LateUpdate.
 */
#include "game/ui/UITipFollow.h"
#include "engine/core/GameObject.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void UITipFollow::Init(engine::Vec3 worldPoint) {
    // Place prefers a live target over TargetPos, so the target is cleared here.
    target_.Reset();
    TargetPos = worldPoint;
    Place();
}

void UITipFollow::Init(engine::GameObject* target, engine::Vec3 offset) {
    target_ = target;
    Offset = offset;
    Place();
}

void UITipFollow::UpdateOffset(engine::Vec3 offset) {
    Offset = offset;
    Place();
}

void UITipFollow::Place() {
    UIRoot* ui = UIRoot::Inst();
    if (!ui) return;
    engine::Vec3 world = TargetPos;
    if (engine::GameObject* target = target_.Get()) {
        engine::Vec3 p = target->GetTransform().Position();
        world = {p.x + Offset.x, p.y + Offset.y, p.z + Offset.z};
    }
    GetTransform()->SetPosition(ui->GetUIPos(world));
}

} // namespace seatwise
