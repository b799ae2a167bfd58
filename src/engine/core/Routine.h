#pragma once
// Routines: C++20 coroutines that run on a host Behaviour across frames.
//
//   engine::Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) {
//           SetVisible(i % 2 == 0);
//           co_await engine::WaitForSeconds(0.25);
//       }
//   }
//   host->StartRoutine(Blink(3));
//
// A routine starts at once and runs until its first wait; afterwards it is
// resumed by the frame loop in the routine phase (after Update, before
// LateUpdate). The host owns the coroutine frame: when the host is destroyed
// or its object deactivated, the frame is destroyed without resuming.
// `co_await OtherRoutine()` runs another routine as a step and continues when
// it finishes. Lambdas with captures go through
// StartRoutine(std::function<Routine()>), which keeps the lambda alive as long
// as its frame.
#include "engine/platform/Coroutine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
class Time;

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        coro::coroutine_handle<promise_type> parent; // set while awaited by another routine

        Routine get_return_object() noexcept;
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            coro::Transfer await_suspend(coro::coroutine_handle<promise_type> self) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Logs the exception and ends the whole routine (failures never reach the player).
        void unhandled_exception() noexcept;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }

    // co_await of a routine inside a routine: runs it now as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::Transfer await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Behaviour;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

// What StartRoutine returns: a weak handle that can stop the routine or ask whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // False once the routine finished, failed or was stopped (or if it never started).
    bool IsRunning() const;
    // Stops the routine; its frame is freed now, or right after it suspends if it is running.
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    friend class Behaviour;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

// ---- Awaitables ---------------------------------------------------------------------------------

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of scaled game time have passed (never while the time scale stays 0);
// always at least one frame later.
struct WaitForSeconds {
    double seconds = 0.0;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of unscaled (real frame) time have passed; always at least one frame later.
struct WaitForSecondsRealtime {
    double seconds = 0.0;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Continues at once if the condition already holds, otherwise tests it in every routine phase.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Continues at once if the condition is already false, otherwise tests it in every routine phase.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

namespace detail {

// One started routine, owned by its host behaviour.
struct RoutineState {
    enum class Wait { None, Frame, ScaledTime, RealTime, Condition };

    Behaviour* host = nullptr;
    std::function<Routine()> body; // keeps a capturing lambda alive while its frame runs
    Routine::Handle root;          // the started routine
    Routine::Handle leaf;          // the innermost awaited routine, the one to resume
    Wait wait = Wait::None;
    std::int64_t readyFrame = 0;
    double readyTime = 0.0;
    std::function<bool()> condition;
    bool conditionValue = true; // resume when condition() == conditionValue
    bool running = false;
    bool stopRequested = false;
    bool failed = false;
    bool finished = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    bool IsReady(const Time& time);
    // Resumes the leaf once; frees the frame if the routine ended, failed or was stopped meanwhile.
    void Resume();
    // Frees the frame now unless it is running (then right after it suspends).
    void Stop();
    void FreeFrame();
};

} // namespace detail
} // namespace engine
