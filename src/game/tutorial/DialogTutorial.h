#pragma once
// A dialog: it opens without its tip, and 1.5 s later the tip appears and a
// tap on the dialog's background ends the step.
#include "engine/core/Routine.h"
#include "game/tutorial/BaseTutorial.h"

#include <functional>
#include <memory>
#include <string>

namespace seatwise {

class BasePerson;

class DialogTutorial : public BaseTutorial {
public:
    DialogTutorial(TutorialPanel* owner, std::string info, std::shared_ptr<BasePerson> targetPerson = nullptr,
                   std::function<void()> finishCB = nullptr);

    void Start() override;
    void End() override;

    std::string Info;
    std::shared_ptr<BasePerson> TargetPerson;
    std::function<void()> FinishCB;

private:
    static engine::Routine IShowTip(std::weak_ptr<BaseTutorial> self);
};

} // namespace seatwise
