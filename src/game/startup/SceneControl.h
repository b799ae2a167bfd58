#pragma once
// Switching between the home scene "ReadyScene" and the level scene
// "MainScene": behind the loading panel (LoadScene, used once after boot) or
// behind a black fade (LoadSceneFast, every other switch).
#include "game/model/CurrencyType.h"
#include <cstdint>
#include <functional>
#include <string>

namespace seatwise {

enum class SceneType : std::int32_t { ReadyScene = 0, MainScene = 1 };

class SceneControl {
public:
    // `cb` runs once when the next level controller has initialised (kept by the level host).
    static void LoadScene(SceneType sceneType, LevelType levelType, bool showLoad,
                          std::function<void()> cb = nullptr);
    static void LoadSceneFast(SceneType sceneType, LevelType levelType, std::function<void()> cb = nullptr);
    // "ReadyScene" or "MainScene"; empty for any other value.
    static std::string SceneName(SceneType sceneType);
};

} // namespace seatwise
