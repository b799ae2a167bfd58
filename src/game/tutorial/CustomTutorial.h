#pragma once
// Waits for one game event (the new-player tutorial waits for a person to be
// seated). A non-empty ShowInfo is shown in the panel's info banner while it waits.
#include "game/startup/EvtDispatcher.h"
#include "game/tutorial/BaseTutorial.h"

#include <functional>
#include <string>

namespace seatwise {

class CustomTutorial : public BaseTutorial {
public:
    CustomTutorial(TutorialPanel* owner, Events evt, std::function<void()> startCB = nullptr,
                   std::function<void()> endCB = nullptr, std::string showInfo = {});
    ~CustomTutorial() override;

    void Start() override;
    void End() override;

    Events evt = Events::None;
    std::function<void()> StartCB;
    std::function<void()> EndCB;
    std::string ShowInfo;

private:
    void StopListening();
    bool listening_ = false;
};

} // namespace seatwise
