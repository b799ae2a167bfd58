#include "game/puzzle/CameraFollow.h"

#include "engine/core/Transform.h"

namespace seatwise {

void CameraFollow::Awake() {
    engine::ServiceSlot<CameraFollow>::Claim(this);
    // The path names the target in this copy of the prefab, not in the one it was copied from.
    if (playerPath_) player = playerPath_.Resolve(*GetGameObject());
}

void CameraFollow::FixedUpdate() {
    engine::GameObject* target = player.Get();
    if (IsStop || !target) return;
    engine::Transform& self = GetGameObject()->GetTransform();
    const engine::Vec3 wanted = target->GetTransform().Position() + offset;
    self.SetPosition(smooth ? self.Position() + (wanted - self.Position()) * 0.5f : wanted);
}

void CameraFollow::ApplyOffect() {
    if (engine::GameObject* target = player.Get())
        GetGameObject()->GetTransform().SetPosition(target->GetTransform().Position() + offset);
}

void CameraFollow::StartIEnumerator(std::function<engine::Routine()> routine) {
    StopRoutine(running_);
    running_ = StartRoutine(std::move(routine));
}

} // namespace seatwise
