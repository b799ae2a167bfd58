#pragma once
// What the level scene asks of the game around it: the level controller for
// the scene, the results (won: the level-complete panel; lost: the
// out-of-lives panel) and the one call to make once the next level has
// started. The game's own host is the puzzle's (PuzzleLevelHost, owned by the
// Game); the monkey puts one in front of it to count the results, a test
// world puts its own.
#include "engine/core/ServiceSlot.h"

#include <functional>
#include <utility>

namespace engine {
class GameObject;
}

namespace seatwise {

class BaseGameControl;

class LevelHost {
public:
    using DeathCallback = std::function<void(bool revived)>;

    virtual ~LevelHost() = default;

    // The host of the running game; null when none is set (the level then has no gameplay and no
    // results panels).
    static LevelHost* Current() { return engine::ServiceSlot<LevelHost>::Get(); }

    // Adds the level controller to the level scene's object; null when this host adds none.
    virtual BaseGameControl* AddLevelController(engine::GameObject& scene) = 0;
    // The level is won: the level-complete panel (the level stays as won until it opens).
    virtual void OpenFinishPanel() = 0;
    // The level is lost: the out-of-lives panel with the death count and the revival callback.
    virtual void OpenDeathPanel(int deathNum, DeathCallback finishCB) = 0;

    // Kept for the next level controller, which runs it once it has initialised.
    void SetSceneStart(std::function<void()> cb) { sceneStart_ = std::move(cb); }
    // Runs (once) what SetSceneStart kept.
    void RunSceneStart() {
        auto cb = std::move(sceneStart_);
        sceneStart_ = nullptr;
        if (cb) cb();
    }

private:
    std::function<void()> sceneStart_;
};

} // namespace seatwise
