#pragma once
// The frame loop. App::Step(realDt) runs one frame in this order:
//   1. time: Time::BeginFrame, and the fixed Clock advances by the real dt;
//   2. systems of phase BeforeUpdate (input);
//   3. Start of behaviours that are due, then FixedUpdate once per fixed step due, then Update;
//   4. routines resume;
//   5. systems of phase AfterUpdate (tweens);
//   6. LateUpdate;
//   7. systems of phase AfterLateUpdate, then Render, then EndOfFrame;
//   8. deferred destroys, then a pending scene load.
// Subsystems plug in with AddSystem instead of editing the loop. Windowed
// (real-time, paced to the target frame rate) and fixed-step (tests,
// --headless) driving share Step. Real-time, a frame whose picture did not
// change (NoteFrameDrawn(false)) is followed by a wait of up to 1/kIdleFrameRate
// s for input (SetIdleWait) instead of the next frame at the target rate: an
// idle screen costs next to nothing, while every frame still measures the real
// time since the last, so game time runs exactly as the wall clock does. One App is current at a time
// (App::Current), which is how GameObject::Create and Destroy find the tree.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Clock;
class Component;
class GameObject;

enum class FramePhase { BeforeUpdate, AfterUpdate, AfterLateUpdate, Render, EndOfFrame };

using SystemId = std::uint64_t;

struct RunOptions {
    // True: every frame is `fixedDt` long (tests, --headless). False: frames measure real time and
    // are paced to the target frame rate.
    bool fixedStep = true;
    double fixedDt = 1.0 / 60.0;
    // Stop after this many frames; run until RequestQuit otherwise.
    std::optional<std::int64_t> maxFrames;
};

class App {
public:
    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The running App (the most recently constructed one still alive), or null.
    static App* Current();

    // Runs one frame of `realDt` seconds. Re-entrant calls (from inside a frame) are refused with an error.
    void Step(double realDt);
    // Runs frames until RequestQuit or maxFrames; sends OnApplicationQuit at the end. Returns the exit code.
    int Run(const RunOptions& options);

    // Adds a callback run every frame in `phase`, ordered by `order` then by insertion. Systems added
    // during a phase run from the next time that phase runs.
    SystemId AddSystem(FramePhase phase, int order, std::string name, std::function<void(const Time&)> tick);
    // Removes a system (takes effect at once, even mid-phase). False if unknown.
    bool RemoveSystem(SystemId id);

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    SceneManager& Scenes() { return scenes_; }
    // The local clock advanced by the loop when it is fixed (--now, tests); null if none.
    void SetClock(Clock* clock) { clock_ = clock; }
    Clock* GetClock() const { return clock_; }

    // Frames a second while nothing on screen changes (the latency of a change started by a timer).
    static constexpr int kIdleFrameRate = 30;

    // Frames per second the real-time driver aims at (0 or less: unpaced).
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }

    // Told by the renderer after each frame: whether the frame changed the picture.
    void NoteFrameDrawn(bool drawn) { lastFrameDrawn_ = drawn; }
    bool LastFrameDrawn() const { return lastFrameDrawn_; }
    // How the real-time loop waits after an idle frame: returns after `seconds` or as soon as input
    // arrives (the window's event queue). Unset: it sleeps.
    void SetIdleWait(std::function<void(double seconds)> wait) { idleWait_ = std::move(wait); }

    // Ends Run after the current frame. Safe from a signal handler.
    void RequestQuit() { quitRequested_.store(true); }
    bool IsQuitRequested() const { return quitRequested_.load(); }

    // Platform notifications, forwarded to every live behaviour.
    void NotifyFocus(bool focused);
    // Sends OnApplicationQuit to every live behaviour, once per App.
    void NotifyQuit();

    bool InFrame() const { return inFrame_; }

    // ---- used by the scene tree (Lifecycle), not by game code ----
    void RegisterBehaviour(const std::shared_ptr<Behaviour>& behaviour);
    void QueueDestroy(const std::shared_ptr<GameObject>& object);
    void QueueDestroy(const std::shared_ptr<Component>& component);
    // Runs the deferred destroys now (also called at the end of each frame).
    void FlushDestroys();
    // Keeps what DestroyImmediate detached alive until the end of the frame, so code still running in
    // a hook of the destroyed object does not touch freed memory. Outside a frame it is freed at once.
    void Bury(std::shared_ptr<void> remains);

private:
    struct System {
        SystemId id;
        FramePhase phase;
        int order;
        std::uint64_t sequence;
        std::string name;
        std::function<void(const Time&)> tick;
        bool removed = false;
    };

    void RunSystems(FramePhase phase);
    // Real-time pacing after a frame that started at `frameStart`.
    void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart);
    void RunStarts();
    template <typename F> void ForEachLiveBehaviour(F&& f);
    void CompactRegistry();
    void CompactSystems();

    Time time_;
    SceneManager scenes_;
    Clock* clock_ = nullptr;
    int targetFrameRate_ = 60;
    bool lastFrameDrawn_ = true;
    std::function<void(double)> idleWait_;
    std::atomic<bool> quitRequested_{false};
    bool quitNotified_ = false;
    bool inFrame_ = false;
    App* previous_ = nullptr;

    std::vector<std::unique_ptr<System>> systems_; // sorted by (phase, order, sequence); stable addresses
    SystemId nextSystemId_ = 1;
    std::uint64_t systemSequence_ = 0;

    std::vector<std::weak_ptr<Behaviour>> behaviours_; // creation order
    std::vector<std::weak_ptr<Behaviour>> startQueue_;
    std::vector<std::weak_ptr<GameObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    std::vector<std::shared_ptr<void>> graveyard_;
};

} // namespace engine
