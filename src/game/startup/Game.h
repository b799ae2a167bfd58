#pragma once
// The game wired onto an App: the frame systems (tweens, input, UI events,
// sound), the save store, the run's data hub, the settings, every prefab
// component type, and the three scenes "S0", "ReadyScene" and "MainScene".
// Start() requests "S0". Dropping the Game ends the run (its hub goes with it).
// The program and the headless test harness both run the game through this.
//
// Construct it after the App (and after the presentation, which registers
// the drawing types) and let it go before the App.
#include "engine/core/Vec2.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
class AudioSystem;
class EventSystem;
class InputSystem;
class SaveStore;
class TweenSystem;
} // namespace engine

namespace seatwise {

class DataHub;
class LevelHost;

struct GameOptions {
    std::filesystem::path dataDir;   // the save store and analytics.jsonl
    std::filesystem::path configDir; // settings.json
    bool silentAudio = false;        // no sound device (headless runs, tests)
    std::uint64_t tweenSeed = 1;
};

class Game {
public:
    // Null with `error` when the save store cannot be opened.
    static std::unique_ptr<Game> Create(engine::App& app, const GameOptions& options, std::string& error);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Requests the boot scene at the end of the current frame.
    void Start();
    // The platform's back key: closes the top panel unless it is a screen of its own (loading,
    // consent, home, level).
    void Back();
    // The open panels' type names, in the panel manager's order.
    static std::vector<std::string> OpenPanels();
    // Every prefab component type of the game (idempotent).
    static void RegisterComponents();
    // Tells the input and the canvases the output size in pixels.
    void SetScreen(engine::Vec2 pixels);

    engine::App& GetApp() { return app_; }
    engine::InputSystem& Input() { return *input_; }
    engine::EventSystem& Events() { return *events_; }
    engine::AudioSystem& Audio() { return *audio_; }
    engine::SaveStore& Store() { return *store_; }

private:
    explicit Game(engine::App& app);
    void RegisterScenes();

    engine::App& app_;
    std::unique_ptr<engine::SaveStore> store_;
    std::unique_ptr<DataHub> hub_;
    std::unique_ptr<LevelHost> levelHost_;
    std::unique_ptr<engine::TweenSystem> tweens_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::EventSystem> events_;
    std::unique_ptr<engine::AudioSystem> audio_;
};

} // namespace seatwise
