/*
 * Counts frame time from Start on a support-service hook registered under this object, and unhooks
 * on finish, in End and on destruction.
 */
#include "game/tutorial/WaitTutorial.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "game/model/GameSupport.h"

namespace seatwise {

WaitTutorial::WaitTutorial(TutorialPanel* owner, float seconds, std::function<void()> startCB,
                           std::function<void()> endCB)
    : BaseTutorial(owner), TargetTime(seconds), StartCB(std::move(startCB)), EndCB(std::move(endCB)) {}

WaitTutorial::~WaitTutorial() {
    GameSupport::RemoveOnUpdate(this);
}

void WaitTutorial::Start() {
    if (StartCB) StartCB();
    GameSupport::AddOnUpdate(this, [this] { OnFrame(); });
}

void WaitTutorial::OnFrame() {
    TimeValue += static_cast<float>(engine::Behaviour::GetTime().DeltaTime());
    // The comparison is strict: a step whose time lands exactly on TargetTime runs one more frame,
    // and with TargetTime 0 a zero-length frame does not end it.
    if (TimeValue <= TargetTime) return;
    isFinish = true;
    GameSupport::RemoveOnUpdate(this);
}

void WaitTutorial::End() {
    if (EndCB) EndCB();
    GameSupport::RemoveOnUpdate(this);
}

} // namespace seatwise
