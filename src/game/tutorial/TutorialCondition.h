#pragma once
// A step held open from outside: it runs onStart and finishes only when its
// owner sets isFinish (func is kept for that owner to poll).
#include "game/tutorial/BaseTutorial.h"

#include <functional>

namespace seatwise {

class TutorialCondition : public BaseTutorial {
public:
    TutorialCondition(TutorialPanel* owner, std::function<bool()> condition,
                      std::function<void()> start = nullptr);

    void Start() override;

    std::function<bool()> func;
    std::function<void()> onStart;
};

} // namespace seatwise
