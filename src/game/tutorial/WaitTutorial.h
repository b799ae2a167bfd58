#pragma once
// A pause: done once more than TargetTime seconds of game time have passed
// (counted on the support service's every-frame hook).
#include "game/tutorial/BaseTutorial.h"

#include <functional>

namespace seatwise {

class WaitTutorial : public BaseTutorial {
public:
    WaitTutorial(TutorialPanel* owner, float seconds, std::function<void()> startCB = nullptr,
                 std::function<void()> endCB = nullptr);
    ~WaitTutorial() override;

    void Start() override;
    void End() override;

    float TargetTime = 0;
    float TimeValue = 0;
    std::function<void()> StartCB;
    std::function<void()> EndCB;

private:
    void OnFrame();
};

} // namespace seatwise
