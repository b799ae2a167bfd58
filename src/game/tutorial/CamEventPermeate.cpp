/*
 * Turns a finger release into a tap on one chosen world object. Start subscribes to TouchUp and
 * OnDestroy takes that listener back; in between, OnTouchUp tests each gesture against the target
 * and callback last given to SetTarget. MoveTo shares none of this state and only tweens the
 * object.
 */
#include "game/tutorial/CamEventPermeate.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/puzzle/PuzzleSpace.h"

namespace seatwise {
CamEventPermeate* CamEventPermeate::OnMainCamera() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetGameObject()->GetComponent<CamEventPermeate>() : nullptr;
}

CamEventPermeate* CamEventPermeate::AttachToMainCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    // Returning the existing component keeps repeated calls from stacking catchers that would each
    // answer the same touch.
    if (CamEventPermeate* existing = OnMainCamera()) return existing;
    return camera->GetGameObject()->AddComponent<CamEventPermeate>();
}

void CamEventPermeate::Start() {
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!input) return;
    engine::Ref<CamEventPermeate> self(this);
    touchUp_ = input->Gestures().Subscribe(
        engine::GestureType::TouchUp,
        [self](const engine::Gesture& g) {
            if (CamEventPermeate* c = self.Get()) c->OnTouchUp(g);
        },
        engine::Ref<engine::Component>(this));
}

void CamEventPermeate::OnDestroy() {
    engine::InputSystem* input = engine::InputSystem::Current();
    if (input && touchUp_) input->Gestures().Unsubscribe(engine::GestureType::TouchUp, touchUp_);
    touchUp_ = 0;
}

void CamEventPermeate::SetTarget(engine::GameObject* object, std::function<void()> callback) {
    target = object;
    ClickCB = std::move(callback);
}

void CamEventPermeate::MoveTo(engine::Vec3 position, std::function<void()> callback) {
    engine::TransformTweens::Move(GetGameObject()->GetTransform(), position, 1.0f)
        .OnComplete(std::move(callback));
}

void CamEventPermeate::OnTouchUp(const engine::Gesture& gesture) {
    engine::GameObject* goal = target.Get();
    // An empty ClickCB means nothing is waiting or the tap was already used. A swipe of exactly 24
    // pixels still counts as a tap, one of 25 does not.
    if (!goal || !ClickCB || gesture.swipeVector.Length() > kTapSlop) return;
    const engine::Vec3 world = PuzzleSpace::FingerWorld(gesture.position);
    bool hit = false;
    // Every collider under the small box is tested, so another object overlapping the target does
    // not block the tap.
    for (engine::BoxCollider2D* c : engine::Physics2D::OverlapBoxAll({world.x, world.y}, {0.05f, 0.05f}, 0))
        hit = hit || (c->GetGameObject() == goal || c->GetGameObject()->IsChildOf(*goal));
    if (!hit) return;
    // The callback is moved out and the field cleared before the call, so a callback that sets a
    // new target through SetTarget does not have it wiped afterwards.
    std::function<void()> callback = std::move(ClickCB);
    ClickCB = nullptr;
    callback();
}

} // namespace seatwise
