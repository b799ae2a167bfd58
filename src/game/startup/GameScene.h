#pragma once
// The level scene's component: adds the level controller for a main or story
// level (none for any other level type) and starts the level music.
#include "engine/core/Cloneable.h"
#include <functional>

namespace seatwise {

class BaseGameControl;

class GameScene : public engine::Cloneable<GameScene> {
public:
    static constexpr const char* kTypeName = "GameScene";
    static constexpr const char* kMusic = "游戏内循环";
    GameScene() = default;

    // Adds the level controller to the scene object. Until the puzzle's controller plugs itself in
    // here, a BaseGameControl is added: the scene loads and runs without gameplay.
    static inline std::function<BaseGameControl*(engine::GameObject&)> AddLevelController;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace seatwise
