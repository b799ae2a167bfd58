/*
 * Shows a message through the tutorial panel and finishes when the panel reports a tap; with no
 * panel it finishes at once.
 */
#include "game/tutorial/ShowInfoTutorial.h"

#include "game/tutorial/TutorialPanel.h"

namespace seatwise {

ShowInfoTutorial::ShowInfoTutorial(TutorialPanel* owner, std::string info, std::function<void()> onStart)
    : BaseTutorial(owner), Info(std::move(info)), OnStart(std::move(onStart)) {}

void ShowInfoTutorial::Start() {
    if (OnStart) OnStart();
    TutorialPanel* p = Panel();
    if (!p) {
        isFinish = true;
        return;
    }
    // Held weakly, so the panel's listener does not keep the step alive.
    std::weak_ptr<BaseTutorial> self = weak_from_this();
    p->ShowInfo(Info, [self] {
        if (auto step = self.lock()) step->isFinish = true;
    });
}

void ShowInfoTutorial::End() {
    if (TutorialPanel* p = Panel()) p->CloseInfo();
}

} // namespace seatwise
