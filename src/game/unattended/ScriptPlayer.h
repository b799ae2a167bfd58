#pragma once
// Plays a --script file against the running game: each command goes through
// the same input path as a finger (the injector), and each check reads the
// game's own objects, so a script drives exactly what a player would.
//
// Commands run one after another. One that touches the screen is done once the
// finger is up again, plus a tenth of a second for what the touch set off;
// `wait-for` returns once its panel is open and has played its opening
// (0.7 s). The first failing command stops the run with status 1 and one
// message: the file, the line, the command, what went wrong and the panels on
// screen. A script that runs to its end stops the game with status 0.
#include "engine/core/App.h"
#include "game/unattended/ScriptLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Clock;
class GameObject;
class InputInjector;
} // namespace engine

namespace seatwise {

class ScriptPlayer {
public:
    // What the player needs from the program around the game.
    struct Hooks {
        // Writes the frame on screen to a PNG file; false with `error` when that fails.
        std::function<bool(const std::string& file, std::string& error)> screenshot;
        // The device's back key.
        std::function<void()> back;
        // The game's clock (set-time, advance).
        engine::Clock* clock = nullptr;
    };
    using LineCB = std::function<void(const std::string&)>;

    // Game seconds a `wait-for` waits when the script gives no time.
    static constexpr double kDefaultWaitFor = 10.0;

    ScriptPlayer(std::string fileName, std::vector<ScriptCommand> commands, LineCB printError);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    void Attach(engine::App& app, engine::InputInjector& injector, Hooks hooks);
    // A script not yet at its end when the game stops (the game quit, --frames ran out) has failed.
    void Detach();

    bool Finished() const { return finished_; }
    bool Failed() const { return failed_; }
    // 0 once the script ran to its end, 1 when it failed or was cut short.
    int ExitCode() const { return finished_ && !failed_ ? 0 : 1; }
    // "script FILE: 12 commands in 8.4 s of game time" (or where it stopped).
    std::string Summary() const;

private:
    enum class Outcome { Done, Waiting, Failed };

    void Tick(const engine::Time& time);
    Outcome Run(const ScriptCommand& command, double now);
    Outcome Touch(const ScriptCommand& command, double now);
    Outcome WaitFor(const ScriptCommand& command, double now);
    Outcome Check(const ScriptCommand& command);
    Outcome Record(const ScriptCommand& command);
    Outcome SetClock(const ScriptCommand& command);
    // The shown object at a path, or null after failing with the reason.
    engine::GameObject* Shown(const std::string& path);
    Outcome Fail(const std::string& what);
    void Finish();

    std::string fileName_;
    std::vector<ScriptCommand> commands_;
    LineCB printError_;
    engine::App* app_ = nullptr;
    engine::InputInjector* injector_ = nullptr;
    Hooks hooks_;
    engine::SystemId system_ = 0;

    std::size_t next_ = 0;
    double resumeAt_ = 0;                // game time before which nothing new starts
    std::optional<double> commandStart_; // when the current command began (timeouts, holds)
    int stage_ = 0;                      // step within a command that spans frames (hold)
    double elapsed_ = 0;
    bool finished_ = false;
    bool failed_ = false;
};

} // namespace seatwise
