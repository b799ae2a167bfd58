/*
 * Starts, resumes and stops the routines hosted by a component, and tells whether that component
 * is active. Both StartRoutine overloads end in Launch, which lists the routine's state in
 * routines_ and runs its first step at once. TickRoutines later resumes the ready ones with the
 * given time and then drops the finished ones.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

Behaviour::~Behaviour() {
    for (const auto& state : routines_) {
        // Cleared before Stop, so nothing that runs during the stop can reach this dying object
        // through the state.
        state->host = nullptr;
        state->Stop();
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::RefreshBehaviour(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    const GameObject* go = GetGameObject();
    return enabled_ && go && go->IsActiveInHierarchy() && !IsDestroyPending();
}

const Time& Behaviour::GetTime() {
    static const Time idle; // before any App exists: frame 0, no time passed
    const App* app = App::Current();
    return app ? app->GetTime() : idle;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Launch(std::make_shared<detail::RoutineState>(), std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::function<Routine()> body) {
    if (!body) return {};
    auto state = std::make_shared<detail::RoutineState>();
    // The callable moves into the state before it is called: a lambda coroutine reads its captures
    // through the closure object, which must therefore outlive the frame.
    state->body = std::move(body);
    Routine routine;
    try {
        routine = state->body();
    } catch (const std::exception& e) {
        LogError("a routine could not start: {}", e.what());
        return {};
    }
    return Launch(std::move(state), std::move(routine));
}

RoutineHandle Behaviour::Launch(std::shared_ptr<detail::RoutineState> state, Routine routine) {
    if (!routine.IsValid()) return {};
    const GameObject* go = GetGameObject();
    if (!go || go->IsTemplate() || !go->IsActiveInHierarchy() || IsDestroyPending()) {
        LogWarning("cannot start a routine on \"{}\": the object is inactive or destroyed",
                   go ? go->Name() : std::string("(destroyed)"));
        return {};
    }
    // The host must outlive this call even if the routine destroys it before its first wait.
    auto keepHost = weak_from_this().lock();
    state->host = this;
    state->root = state->leaf = routine.Release();
    state->root.promise().state = state.get();
    // Listed before the first step, so a StopAllRoutines called from inside that step finds it
    // too.
    routines_.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.state_.lock();
    if (state && state->host == this) state->Stop();
}

void Behaviour::StopAllRoutines() {
    // Goes by index with a held copy, because stopping may run code that changes the list. Nothing
    // is erased here, since TickRoutines may be walking the same list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        std::shared_ptr<detail::RoutineState> state = routines_[i];
        state->Stop();
    }
}

std::size_t Behaviour::RunningRoutineCount() const {
    // Finished states stay listed until the next tick, so the list's size would count too many.
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

void Behaviour::TickRoutines(const Time& time) {
    const std::size_t count = routines_.size(); // routines started now wait for the next frame
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (IsDestroyPending()) break;
        std::shared_ptr<detail::RoutineState> state = routines_[i];
        if (!state->finished && state->IsReady(time)) state->Resume();
    }
    // Erased after the loop, so indices stay put while routines run.
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

} // namespace engine
