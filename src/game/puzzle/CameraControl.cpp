/*
 * Builds and drives the level's camera rig. The root takes the position while shakes move the main
 * camera object below it, so a shake never disturbs the placement. FitRoom stores the room, and
 * RefitRoom turns it into a position and size through UpdataCamInfo, which also sets the
 * DefaultSize that AdiustCamSize zooms from. LateUpdate repeats the fit check and then refreshes
 * the view rectangle, so the visibility test answers from the latest refresh.
 */
#include "game/puzzle/CameraControl.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/ui/PanelChildren.h"

#include <algorithm>

namespace seatwise {

CameraControl* CameraControl::CreateRig() {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    engine::GameObject* move = engine::GameObject::Create("MoveRoot", rig);
    engine::GameObject::Create("Main Camera", move)->AddComponent<engine::Camera>()->SetMain(true);
    auto* show = engine::GameObject::Create("ShowCamera", move)->AddComponent<engine::Camera>();
    show->SetMain(false);
    // Added last because its Awake looks up both cameras by path.
    return rig->AddComponent<CameraControl>();
}

void CameraControl::Awake() {
    engine::ServiceSlot<CameraControl>::Claim(this);
    PanelChildren c(*GetGameObject(), kTypeName);
    cam_ = c.Get<engine::Camera>("MoveRoot/Main Camera");
    // Around a room that is narrower than the screen the floor gives way to the game's warm sand.
    if (engine::Camera* cam = cam_.Get()) cam->SetBackground(kRoomSurround);
    showCam_ = c.Get<engine::Camera>("MoveRoot/ShowCamera");
    if (engine::GameObject* show = c.Object("MoveRoot/ShowCamera")) show->SetActive(false);
}

void CameraControl::OnDestroy() {
    engine::ServiceSlot<CameraControl>::Release(this);
}

engine::GameObject* CameraControl::CamTra() const {
    engine::Camera* cam = cam_.Get();
    return cam ? cam->GetGameObject() : nullptr;
}

void CameraControl::UpdataCamInfo(engine::Vec3 position, float size, float time) {
    engine::Camera* cam = cam_.Get();
    if (!cam) return;
    engine::Transform& root = GetGameObject()->GetTransform();
    if (time <= 0) {
        root.SetPosition(position);
        cam->SetOrthographicSize(size);
        // Later zooms are based on this size; a timed move leaves it alone, so AdiustCamSize still
        // works from the last size set at once.
        DefaultSize = size;
        return;
    }
    engine::TransformTweens::Move(root, position, time);
    engine::Ref<engine::Camera> ref(cam);
    engine::Tween::To(
        cam, [ref] { return ref.Get() ? ref.Get()->OrthographicSize() : 0.0f; },
        [ref](float v) {
            if (auto* c = ref.Get()) c->SetOrthographicSize(v);
        },
        size, time);
}

void CameraControl::UpdataShowCamInfo(engine::Vec3 position, float size) {
    engine::Camera* show = showCam_.Get();
    if (!show) return;
    show->GetTransform()->SetPosition(position);
    show->SetOrthographicSize(size * 0.6f);
}

void CameraControl::AdiustCamSize(float factor) {
    engine::Camera* cam = cam_.Get();
    if (!cam) return;
    engine::Ref<engine::Camera> ref(cam);
    engine::Tween::To(
        cam, [ref] { return ref.Get() ? ref.Get()->OrthographicSize() : 0.0f; },
        [ref](float v) {
            if (auto* c = ref.Get()) c->SetOrthographicSize(v);
        },
        DefaultSize * factor, 0.5f);
}

void CameraControl::FitRoom(const game::solver::RoomBox& room) {
    room_ = room;
    // No real screen has aspect 0, so this forces a fit for the new room even when the screen's
    // shape is unchanged.
    fittedAspect_ = 0;
    RefitRoom();
}

void CameraControl::RefitRoom() {
    // The level camera, told the screen's size even before it is first drawn.
    engine::Camera* cam = room_ ? PuzzleSpace::LevelCamera() : nullptr;
    // Returning before fittedAspect_ is stored lets LateUpdate try again next frame, until this
    // rig's camera is the level camera and the screen has a size.
    if (!cam || cam != cam_.Get()) return;
    const engine::Vec2 screen = cam->ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const float aspect = screen.x / screen.y;
    // Without this check the fit would run each frame and overwrite a running zoom or move.
    if (aspect == fittedAspect_) return;
    fittedAspect_ = aspect;
    const game::solver::RoomCamera fit = game::solver::RoomFit::CameraFor(*room_, aspect);
    UpdataCamInfo({fit.x, fit.y, -20}, fit.size, 0);
}

float CameraControl::MapScale() const {
    const engine::Camera* cam = cam_.Get();
    const float size = cam ? cam->OrthographicSize() : 0;
    // At half of kReferenceSize the result is 2, as a smaller view makes the room look larger.
    // Without a camera or a positive size it is 1.
    return size > 0 ? game::solver::RoomFit::kReferenceSize / size : 1.0f;
}

void CameraControl::ShakeCam(float time, float strength) {
    engine::GameObject* cam = CamTra();
    if (!cam) return;
    engine::Tweens::Complete(cam);
    engine::TransformTweens::ShakePosition(cam->GetTransform(), time, strength, 10, 90.0f, true)
        .SetEase(engine::Ease::Linear);
}

void CameraControl::SetCamShakeState(bool on) {
    engine::GameObject* cam = CamTra();
    if (!cam) return;
    // Kill leaves the camera wherever the shake had it, so the local position is zeroed both for
    // stopping and for starting over.
    engine::Tweens::Kill(cam);
    cam->GetTransform().SetLocalPosition({0, 0, 0});
    if (!on) return;
    engine::TransformTweens::ShakePosition(cam->GetTransform(), 0.3f, 0.2f, 50, 90.0f, false)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void CameraControl::LateUpdate() {
    // The fit goes first so that the view rectangle is taken from the camera's new placement in
    // the same frame.
    RefitRoom();
    CalculateFrustumPlanes();
}

void CameraControl::CalculateFrustumPlanes() {
    engine::Camera* cam = cam_.Get();
    if (!cam) return;
    // An orthographic camera looking down the view axis: the planes reduce to the view rectangle.
    const engine::Vec2 screen = cam->ScreenSize();
    engine::Vec3 a = cam->ScreenToWorldPoint({0, screen.y, 0});
    engine::Vec3 b = cam->ScreenToWorldPoint({screen.x, 0, 0});
    viewMin_ = {std::min(a.x, b.x), std::min(a.y, b.y), 0};
    viewMax_ = {std::max(a.x, b.x), std::max(a.y, b.y), 0};
}

bool CameraControl::Check_WoldPointIsVisableInMainCamera_ByBonds(engine::Vec3 center,
                                                                 engine::Vec3 /*size*/) const {
    // Half the box is 5, so with viewMax_.x at 8 a centre at x = 13 still counts as visible and
    // one at 14 does not.
    const float h = kVisibilityBox * 0.5f;
    return center.x + h >= viewMin_.x && center.x - h <= viewMax_.x && center.y + h >= viewMin_.y &&
           center.y - h <= viewMax_.y;
}

engine::Camera* CameraControl::Cam() const {
    return cam_.Get();
}
engine::Camera* CameraControl::ShowCam() const {
    return showCam_.Get();
}

} // namespace seatwise
