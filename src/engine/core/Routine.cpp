/*
 * Runs nested coroutines as one routine through a shared RoutineState. An awaitable's
 * await_suspend records there what the wait needs; IsReady tests that record and Resume continues
 * the leaf, the innermost coroutine. Awaiting a child moves the leaf down to it, and the child's
 * final suspend moves it back to the parent. A failure or stop during a run only sets a flag, and
 * Resume frees the frames once control has returned to it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

#include <exception>

namespace engine {
namespace {

// Frame times are sums of float-ish steps; a wait of 0.5 s at 1/60 s must end on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-7;

detail::RoutineState* StateOf(Routine::Handle h) {
    detail::RoutineState* state = h.promise().state;
    if (!state) LogError("a routine awaited outside StartRoutine; it will never resume");
    return state;
}

using Wait = detail::RoutineState::Wait;

// Every timed wait lasts at least one frame; time waits also need their clock to reach the mark.
void SuspendTimed(Routine::Handle h, Wait wait, double seconds) {
    detail::RoutineState* state = StateOf(h);
    if (!state) return;
    const Time& time = Behaviour::GetTime();
    state->wait = wait;
    state->readyFrame = time.FrameCount() + 1;
    // The mark is absolute on the chosen clock: a wait of 0.5 s begun at scaled time 2.0 is due at
    // 2.5.
    state->readyTime = (wait == Wait::RealTime ? time.UnscaledTime() : time.ScaledTime()) + seconds;
}

void SuspendOnCondition(Routine::Handle h, std::function<bool()> condition, bool resumeWhen) {
    detail::RoutineState* state = StateOf(h);
    if (!state) return;
    state->wait = Wait::Condition;
    state->condition = std::move(condition);
    state->conditionValue = resumeWhen;
}

std::string HostName(const detail::RoutineState* state) {
    const GameObject* go = state && state->host ? state->host->GetGameObject() : nullptr;
    return go ? go->Name() : std::string("(destroyed)");
}

} // namespace

// ---- Routine ------------------------------------------------------------------------------------

Routine Routine::promise_type::get_return_object() noexcept {
    return Routine(Handle::from_promise(*this));
}

coro::Transfer Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    // A root has no parent, and a failed child must not let its parent carry on as if the step had
    // succeeded. Both transfer to the no-op coroutine, which returns control to Resume.
    if (p.parent && p.state && !p.state->failed) {
        // The leaf moves up before the transfer, because the finished child must not be resumed
        // again when the parent next waits.
        p.state->leaf = p.parent;
        return coro::TransferTo(p.parent); // the awaiting routine continues at once
    }
    return coro::TransferTo(coro::noop_coroutine());
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrowing the current exception lets the handlers below tell a std::exception, which
        // has a message, from anything else.
        throw;
    } catch (const std::exception& e) {
        LogError("routine on \"{}\" failed: {}", HostName(state), e.what());
    } catch (...) {
        LogError("routine on \"{}\" failed", HostName(state));
    }
    if (state) state->failed = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

coro::Transfer Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = handle_.promise();
    // Sharing the caller's state makes waits inside the child suspend the whole routine, at any
    // nesting depth.
    child.state = caller.promise().state;
    child.parent = caller;
    if (child.state) child.state->leaf = handle_;
    return coro::TransferTo(handle_);
}

// ---- RoutineHandle ------------------------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished && !state->stopRequested;
}

void RoutineHandle::Stop() {
    if (auto state = state_.lock()) state->Stop();
}

// ---- awaitables ---------------------------------------------------------------------------------

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    SuspendTimed(h, Wait::Frame, 0.0);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    SuspendTimed(h, Wait::ScaledTime, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    SuspendTimed(h, Wait::RealTime, seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    SuspendOnCondition(h, std::move(condition), true);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    SuspendOnCondition(h, std::move(condition), false);
}

bool WaitUntil::await_ready() const {
    // An empty condition counts as met, so the routine goes on and IsReady never calls an empty
    // function.
    return !condition || condition();
}

bool WaitWhile::await_ready() const {
    return !condition || !condition();
}

// ---- RoutineState -------------------------------------------------------------------------------

namespace detail {

RoutineState::~RoutineState() {
    FreeFrame();
}

bool RoutineState::IsReady(const Time& time) {
    switch (wait) {
    case Wait::None:
        return true;
    case Wait::Frame:
        return time.FrameCount() >= readyFrame;
    case Wait::ScaledTime:
        return time.FrameCount() >= readyFrame && time.ScaledTime() + kTimeEpsilon >= readyTime;
    case Wait::RealTime:
        return time.FrameCount() >= readyFrame && time.UnscaledTime() + kTimeEpsilon >= readyTime;
    case Wait::Condition:
        try {
            return condition() == conditionValue;
        } catch (const std::exception& e) {
            LogError("routine on \"{}\" failed in its wait condition: {}", HostName(this), e.what());
        } catch (...) {
            LogError("routine on \"{}\" failed in its wait condition", HostName(this));
        }
        // The coroutine is suspended while its condition is tested, so its frame can be destroyed
        // here without resuming it.
        failed = true;
        FreeFrame();
        return false;
    }
    return false;
}

void RoutineState::Resume() {
    if (finished || !leaf) return;
    // The old wait is cleared before resuming because the coroutine records its next wait during
    // resume(); clearing afterwards would erase that one.
    wait = Wait::None;
    condition = nullptr;
    // While this is set, Stop() only leaves a request, since destroying a coroutine that is
    // executing is undefined behaviour.
    running = true;
    leaf.resume();
    running = false;
    // A failed child leaves the root suspended but not done, so the failure flag has to be tested
    // as well.
    if (failed || stopRequested || root.done()) FreeFrame();
}

void RoutineState::Stop() {
    if (finished) return;
    if (running) {
        stopRequested = true;
        return;
    }
    FreeFrame();
}

void RoutineState::FreeFrame() {
    finished = true;
    condition = nullptr;
    if (root) {
        // Cleared first: destructors of the frame's locals may look at this state.
        Routine::Handle frame = root;
        root = {};
        leaf = {};
        // Destroying the root also destroys the Routine objects living in its frame, and their
        // destructors free the nested frames in turn.
        frame.destroy();
    }
}

} // namespace detail
} // namespace engine
