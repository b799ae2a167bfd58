#pragma once
// The level scene's component: adds the level controller for a main or story
// level (none for any other level type), as the level host gives it, and
// starts the level music. With no host, or a host that adds none, a
// BaseGameControl is added: the scene loads and runs without gameplay.
#include "engine/core/Cloneable.h"
#include <functional>

namespace seatwise {

class BaseGameControl;

class GameScene : public engine::Cloneable<GameScene> {
public:
    static constexpr const char* kTypeName = "GameScene";
    static constexpr const char* kMusic = "游戏内循环";
    GameScene() = default;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace seatwise
