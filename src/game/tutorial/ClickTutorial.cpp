/*
 * Points the panel at one target and waits for isFinish, which either the tap callback or the
 * optional event sets. Start resolves the target first, since the focus, the tap and the per-frame
 * update all use it. End undoes only what Start set up, as recorded in listening_ and targeted_,
 * and then runs OnComplete.
 */
#include "game/tutorial/ClickTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

ClickTutorial::ClickTutorial(TutorialPanel* owner, bool isUI, engine::Vec3 /*offset*/,
                             TargetGetter getTargetTra, std::function<void()> onComplete, bool /*isRotate*/)
    : BaseTutorial(owner), GetTargetTra(std::move(getTargetTra)), IsUI(isUI),
      OnComplete(std::move(onComplete)) {}

ClickTutorial::ClickTutorial(TutorialPanel* owner, bool isUI, engine::Vec3 offset, TargetGetter getTargetTra,
                             Events event, std::function<void()> onComplete, bool isRotate)
    : BaseTutorial(owner), GetTargetTra(std::move(getTargetTra)), IsUI(isUI), Offset(offset),
      IsRotate(isRotate), evt(event), OnComplete(std::move(onComplete)) {}

ClickTutorial::~ClickTutorial() {
    StopListening();
}

engine::Vec3 ClickTutorial::FocusPoint() const {
    engine::GameObject* target = ClickTarget.Get();
    if (!target) return {0, 0, 0};
    const engine::Transform& t = target->GetTransform();
    // Offset is in the target's local space, so it scales and turns with it: an unrotated target
    // at (100, 50) with scale 2 and Offset (10, 0) gives (120, 50).
    if (IsUI) return t.TransformPoint(Offset);
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->GetUIPos(t.Position()) : t.Position();
}

void ClickTutorial::Start() {
    TutorialPanel* p = Panel();
    ClickTarget = GetTargetTra ? GetTargetTra() : nullptr;
    if (!p || !ClickTarget.Get()) {
        // Waiting for a tap on nothing would hold the player forever.
        engine::LogWarning("tutorial: the target of a tap step does not exist; the step is skipped");
        isFinish = true;
        return;
    }
    p->FocusTo(FocusPoint());
    std::weak_ptr<BaseTutorial> self = weak_from_this();
    p->SetTarget(IsUI, IsRotate, ClickTarget.Get(), [self] {
        if (auto step = self.lock()) step->isFinish = true;
    });
    targeted_ = true;
    // Aims the spotlight again on each update, so it follows a target that moves. The cast is
    // sound because self was taken from this ClickTutorial.
    p->SetUpdataCB([self] {
        auto step = std::static_pointer_cast<ClickTutorial>(self.lock());
        TutorialPanel* panel = step ? step->Panel() : nullptr;
        if (panel && step->ClickTarget.Get()) panel->MoveFocus(step->FocusPoint());
    });
    if (evt != Events::None) {
        EvtDispatcher::AddListener(evt, EvtListener::Callable(
                                            this, [this](const EvtArgs&) { isFinish = true; }, life_));
        listening_ = true;
    }
}

void ClickTutorial::End() {
    StopListening();
    // After a skipped start targeted_ is false, so the panel's target and update callback are left
    // alone. OnComplete below still runs, so the work that follows the step is not lost.
    if (TutorialPanel* p = Panel(); p && targeted_) {
        p->SetUpdataCB(nullptr);
        p->RevokeTarget(IsUI);
    }
    targeted_ = false;
    if (OnComplete) OnComplete();
}

void ClickTutorial::StopListening() {
    // Both End and the destructor come here; the flag makes the second call do nothing.
    if (!listening_) return;
    listening_ = false;
    EvtDispatcher::RemoveListener(evt, EvtListener::Callable(this, [](const EvtArgs&) {}));
}

} // namespace seatwise
