/*
 * Wraps the wait for evt between two callbacks: Start shows the banner, runs StartCB and then
 * listens, and the event only sets isFinish, leaving the clean-up to End.
 */
#include "game/tutorial/CustomTutorial.h"

#include "game/tutorial/TutorialPanel.h"

namespace seatwise {

CustomTutorial::CustomTutorial(TutorialPanel* owner, Events event, std::function<void()> startCB,
                               std::function<void()> endCB, std::string showInfo)
    : BaseTutorial(owner), evt(event), StartCB(std::move(startCB)), EndCB(std::move(endCB)),
      ShowInfo(std::move(showInfo)) {}

CustomTutorial::~CustomTutorial() {
    StopListening();
}

void CustomTutorial::Start() {
    if (!ShowInfo.empty())
        if (TutorialPanel* p = Panel()) p->ShowInfoScrollBanner(ShowInfo, false);
    // Runs before the listener is added, so an evt raised inside StartCB does not finish the step.
    if (StartCB) StartCB();
    EvtDispatcher::AddListener(evt, EvtListener::Callable(
                                        this, [this](const EvtArgs&) { isFinish = true; }, life_));
    listening_ = true;
}

void CustomTutorial::End() {
    // EndCB runs while the banner has not yet been hidden.
    if (EndCB) EndCB();
    StopListening();
    if (!ShowInfo.empty())
        if (TutorialPanel* p = Panel()) p->HideInfoScrollBanner();
}

void CustomTutorial::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EvtDispatcher::RemoveListener(evt, EvtListener::Callable(this, [](const EvtArgs&) {}));
}

} // namespace seatwise
