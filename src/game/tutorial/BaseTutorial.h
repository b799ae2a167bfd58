#pragma once
// One step of a tutorial: it starts, reports when it is done, and ends. The
// tutorial panel polls IsFinish every frame and then ends the step and starts
// the next one. Steps are made for one run and never reused.
#include "engine/core/Ref.h"
#include "game/startup/EvtDispatcher.h"

#include <memory>

namespace seatwise {

class TutorialPanel;

class BaseTutorial : public std::enable_shared_from_this<BaseTutorial> {
public:
    explicit BaseTutorial(TutorialPanel* owner);
    virtual ~BaseTutorial() = default;
    BaseTutorial(const BaseTutorial&) = delete;
    BaseTutorial& operator=(const BaseTutorial&) = delete;

    virtual bool IsFinish() const { return isFinish; }
    virtual void Start() {}
    virtual void End() {}

    // The panel that plays the step; null once it is gone.
    TutorialPanel* Panel() const;

    engine::Ref<TutorialPanel> panel;
    bool isFinish = false;

protected:
    // Ends with the step: its listeners are never called after the step is gone.
    ListenerLife life_;
};

} // namespace seatwise
