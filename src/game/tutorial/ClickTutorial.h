#pragma once
// A tap on one highlighted target: the spotlight closes on it, the hand
// points at it, and only a tap on it gets through (and reaches the target as
// if tapped directly). A user-interface target is tapped through the panel's
// EventPermeate; a world target (a map object) through the camera's
// CamEventPermeate. The step also ends when `evt` is raised. The target is
// looked up when the step starts; a step whose target does not exist ends at
// once with a warning.
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "game/startup/EvtDispatcher.h"
#include "game/tutorial/BaseTutorial.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace seatwise {

class ClickTutorial : public BaseTutorial {
public:
    using TargetGetter = std::function<engine::GameObject*()>;

    ClickTutorial(TutorialPanel* owner, bool isUI, engine::Vec3 offset, TargetGetter getTargetTra,
                  std::function<void()> onComplete = nullptr, bool isRotate = false);
    ClickTutorial(TutorialPanel* owner, bool isUI, engine::Vec3 offset, TargetGetter getTargetTra,
                  Events event, std::function<void()> onComplete = nullptr, bool isRotate = false);
    ~ClickTutorial() override;

    void Start() override;
    void End() override;

    // Where the spotlight goes: a user-interface target's Offset point, a world target's panel position.
    engine::Vec3 FocusPoint() const;

    TargetGetter GetTargetTra;
    engine::Ref<engine::GameObject> ClickTarget;
    bool IsUI = true;
    engine::Vec3 Offset{0, 0, 0};
    bool IsRotate = false;
    bool ChangeInfoPos = false;
    std::string ShowInfo;
    Events evt = Events::None;
    std::function<void()> OnComplete;

private:
    void StopListening();
    bool listening_ = false;
    bool targeted_ = false;
};

} // namespace seatwise
