/*
 * Shows the dialog twice: at once without a callback, then 1.5 s later with one that sets
 * isFinish, so the step cannot finish during that first stretch. End closes the dialog before
 * FinishCB runs.
 */
#include "game/tutorial/DialogTutorial.h"

#include "engine/platform/Log.h"
#include "game/model/GameSupport.h"
#include "game/tutorial/TutorialPanel.h"

namespace seatwise {

DialogTutorial::DialogTutorial(TutorialPanel* owner, std::string info,
                               std::shared_ptr<BasePerson> targetPerson, std::function<void()> finishCB)
    : BaseTutorial(owner), Info(std::move(info)), TargetPerson(std::move(targetPerson)),
      FinishCB(std::move(finishCB)) {}

void DialogTutorial::Start() {
    TutorialPanel* p = Panel();
    GameSupport* host = GameSupport::Inst();
    if (!p || !host) {
        engine::LogWarning("tutorial: a dialog step has no panel or support service; the step is skipped");
        isFinish = true;
        return;
    }
    p->SetDialogText(Info);
    p->ShowDialog(nullptr);
    std::weak_ptr<BaseTutorial> self = weak_from_this();
    // The routine runs on GameSupport, not on the step, so it can outlast the step and gets only a
    // weak pointer.
    host->StartRoutine([self] { return IShowTip(self); });
}

engine::Routine DialogTutorial::IShowTip(std::weak_ptr<BaseTutorial> self) {
    co_await engine::WaitForSeconds(0.5);
    co_await engine::WaitForSeconds(1.0);
    // Locked only after both waits, so the routine does not keep an abandoned step alive; a lost
    // step or panel ends it here.
    auto step = self.lock();
    TutorialPanel* p = step ? step->Panel() : nullptr;
    if (!p) co_return;
    p->ShowDialog([self] {
        if (auto s = self.lock()) s->isFinish = true;
    });
}

void DialogTutorial::End() {
    if (TutorialPanel* p = Panel()) p->CloseDialog();
    if (FinishCB) FinishCB();
}

} // namespace seatwise
