#pragma once
// The game's level host: the puzzle's controller (with the map camera rig) for
// the level scene, the level-complete panel for a win and the out-of-lives
// panel for a loss. The Game owns it and makes it the current host.
#include "game/startup/LevelHost.h"

namespace seatwise {

class PuzzleLevelHost : public LevelHost {
public:
    BaseGameControl* AddLevelController(engine::GameObject& scene) override;
    void OpenFinishPanel() override;
    void OpenDeathPanel(int deathNum, DeathCallback finishCB) override;
};

} // namespace seatwise
