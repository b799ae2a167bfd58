#pragma once
// A message in the panel's message box; done when the player taps the box's
// background (which may carry a spotlight set up by OnStart).
#include "game/tutorial/BaseTutorial.h"

#include <functional>
#include <string>

namespace seatwise {

class ShowInfoTutorial : public BaseTutorial {
public:
    ShowInfoTutorial(TutorialPanel* owner, std::string info, std::function<void()> onStart = nullptr);

    void Start() override;
    void End() override;

    std::string Info;
    std::function<void()> OnStart;
};

} // namespace seatwise
