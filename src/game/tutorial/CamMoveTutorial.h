#pragma once
// Moves the main camera to CamPos over 1 s; done when the move ends.
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "game/tutorial/BaseTutorial.h"

#include <functional>

namespace seatwise {

class CamEventPermeate;

class CamMoveTutorial : public BaseTutorial {
public:
    CamMoveTutorial(TutorialPanel* owner, engine::Vec3 camPos, std::function<void()> onStart = nullptr);

    void Start() override;
    void End() override;

    engine::Vec3 CamPos{0, 0, 0};
    std::function<void()> OnStart;

private:
    engine::Ref<CamEventPermeate> mover_;
};

} // namespace seatwise
