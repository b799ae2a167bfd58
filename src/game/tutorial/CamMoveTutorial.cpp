/*
 * Leaves the move to a CamEventPermeate on the main camera, whose completion callback sets
 * isFinish; End then destroys that component.
 */
#include "game/tutorial/CamMoveTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/tutorial/CamEventPermeate.h"

namespace seatwise {

CamMoveTutorial::CamMoveTutorial(TutorialPanel* owner, engine::Vec3 camPos, std::function<void()> onStart)
    : BaseTutorial(owner), CamPos(camPos), OnStart(std::move(onStart)) {}

void CamMoveTutorial::Start() {
    // Runs before the camera is looked up, so it also runs when the step is skipped.
    if (OnStart) OnStart();
    CamEventPermeate* mover = CamEventPermeate::AttachToMainCamera();
    if (!mover) {
        engine::LogWarning("tutorial: no main camera to move; the step is skipped");
        isFinish = true;
        return;
    }
    mover_ = mover;
    // The weak pointer lets the tween complete harmlessly after the step has been released.
    std::weak_ptr<BaseTutorial> self = weak_from_this();
    mover->MoveTo(CamPos, [self] {
        if (auto step = self.lock()) step->isFinish = true;
    });
}

void CamMoveTutorial::End() {
    if (CamEventPermeate* mover = mover_.Get()) engine::Destroy(mover);
    mover_.Reset();
}

} // namespace seatwise
