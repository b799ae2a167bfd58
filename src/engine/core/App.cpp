/*
 * Runs the frame loop: Step plays one frame, and Run repeats it at a fixed or measured time step
 * until quit. Within a step, systems and behaviours take turns in a set order, while destroy
 * requests and scene loads wait for the end. Behaviours are held weakly, so the registry does not
 * keep them alive. While inFrame_ is set, removed systems are just marked and buried remains are
 * kept, so that code still on the call stack does not lose its object.
 */
#include "engine/core/App.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

App* g_currentApp = nullptr;

// Destroy requests made by OnDestroy hooks are served in the same frame, up to this many rounds.
constexpr int kDestroyRounds = 64;

} // namespace

App::App() : previous_(g_currentApp) {
    g_currentApp = this;
}

App::~App() {
    // Hooks that run during teardown (OnDisable, OnDestroy) still see this App as current.
    App* outer = g_currentApp;
    g_currentApp = this;
    // Scenes go first; the flush then serves destroy requests made by their hooks, while the
    // behaviour lists are still in place.
    scenes_.DestroyAll();
    FlushDestroys();
    graveyard_.clear();
    behaviours_.clear();
    startQueue_.clear();
    // If another App was current, it stays so; otherwise the one before this takes over.
    g_currentApp = outer == this ? previous_ : outer;
}

App* App::Current() {
    return g_currentApp;
}

template <typename F> void App::ForEachLiveBehaviour(F&& f) {
    // By index, to the size at the start: behaviours created during the walk wait for the next one.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The lock keeps the behaviour alive through its own callback. Indexing matters too, since
        // a callback that registers behaviours can reallocate the vector.
        std::shared_ptr<Behaviour> b = behaviours_[i].lock();
        if (b && !b->IsDestroyed()) f(*b);
    }
}

void App::Step(double realDt) {
    // A nested step would clear inFrame_ and the graveyard while the outer frame still depends on
    // them.
    if (inFrame_) {
        LogError("App::Step called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    time_.BeginFrame(realDt);
    // A zero, negative or non-finite step still runs a frame but leaves the clock where it is.
    if (clock_ && realDt > 0.0 && std::isfinite(realDt)) clock_->Advance(realDt);

    RunSystems(FramePhase::BeforeUpdate);
    RunStarts();
    // With two steps due, the whole walk is done once before any behaviour gets its second fixed
    // update.
    for (int step = 0; step < time_.FixedStepsThisFrame(); ++step) {
        ForEachLiveBehaviour([](Behaviour& b) {
            if (Lifecycle::IsStarted(b) && b.IsActiveAndEnabled()) Lifecycle::RunFixedUpdate(b);
        });
    }
    ForEachLiveBehaviour([](Behaviour& b) {
        if (Lifecycle::IsStarted(b) && b.IsActiveAndEnabled()) Lifecycle::RunUpdate(b);
    });
    ForEachLiveBehaviour([this](Behaviour& b) {
        // Unlike the updates, routines also run on behaviours that are disabled or not yet
        // started; a pending destroy stops them.
        if (!b.routines_.empty() && !b.IsDestroyPending()) Lifecycle::RunRoutines(b, time_);
    });
    RunSystems(FramePhase::AfterUpdate);
    ForEachLiveBehaviour([](Behaviour& b) {
        if (Lifecycle::IsStarted(b) && b.IsActiveAndEnabled()) Lifecycle::RunLateUpdate(b);
    });
    RunSystems(FramePhase::AfterLateUpdate);
    RunSystems(FramePhase::Render);
    RunSystems(FramePhase::EndOfFrame);

    FlushDestroys();
    scenes_.ApplyPendingLoad();
    // Serves requests queued during the scene load, which would otherwise last into the next
    // frame.
    FlushDestroys();
    CompactRegistry();
    CompactSystems();
    // Cleared before the graveyard, so that remains buried by the destructors running there are
    // released at once instead of being added to the list being emptied.
    inFrame_ = false;
    graveyard_.clear();
}

int App::Run(const RunOptions& options) {
    using SteadyClock = std::chrono::steady_clock;
    double fixedDt = options.fixedDt;
    // The negated comparison also catches NaN, which a plain test for <= 0 would let through.
    if (!(fixedDt > 0.0) || !std::isfinite(fixedDt)) {
        LogError("time step {} refused; using 1/60 s", fixedDt);
        fixedDt = 1.0 / 60.0;
    }
    std::int64_t frames = 0;
    auto last = SteadyClock::now();
    // Without maxFrames the loop runs until quit is requested. A limit of 0 runs no frame but
    // still sends the quit notice.
    while (!IsQuitRequested() && (!options.maxFrames || frames < *options.maxFrames)) {
        const auto frameStart = SteadyClock::now();
        double dt = fixedDt;
        if (!options.fixedStep) {
            // Measured from frame start to frame start, so the time spent waiting is part of the
            // next step.
            dt = std::chrono::duration<double>(frameStart - last).count();
            last = frameStart;
        }
        Step(dt);
        ++frames;
        if (!options.fixedStep && targetFrameRate_ > 0)
            WaitForNextFrame(frameStart);
        else
            engine::WaitForNextFrame(false, frameStart); // unpaced; a browser still gets its frame
    }
    NotifyQuit();
    return 0;
}

void App::WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) {
    using SteadyClock = std::chrono::steady_clock;
    auto after = [frameStart](double seconds) {
        return frameStart +
               std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    };
    // Run calls this with a positive target rate only, which the division needs.
    const auto next = after(1.0 / targetFrameRate_);
#ifndef __EMSCRIPTEN__
    // (A browser paces the loop by its animation frames and delivers input between them.)
    if (!lastFrameDrawn_) {
        // Nothing changed: wait for input, or for the idle rate's frame (timers, the clock).
        const auto idleEnd = after(1.0 / std::min(targetFrameRate_, kIdleFrameRate));
        const double seconds = std::chrono::duration<double>(idleEnd - SteadyClock::now()).count();
        if (seconds > 0.0) {
            if (idleWait_)
                idleWait_(seconds);
            else
                std::this_thread::sleep_until(idleEnd);
        }
    }
#endif
    // Input that woke the wait early is served no sooner than the target rate allows.
    engine::WaitForNextFrame(true, next);
}

SystemId App::AddSystem(FramePhase phase, int order, std::string name,
                        std::function<void(const Time&)> tick) {
    auto system = std::make_unique<System>();
    system->id = nextSystemId_++;
    system->phase = phase;
    system->order = order;
    system->sequence = systemSequence_++;
    system->name = std::move(name);
    system->tick = std::move(tick);
    const SystemId id = system->id;
    auto before = [](const std::unique_ptr<System>& a, const std::unique_ptr<System>& b) {
        if (a->phase != b->phase) return a->phase < b->phase;
        if (a->order != b->order) return a->order < b->order;
        return a->sequence < b->sequence;
    };
    // Keeps the list sorted by phase, order and age: a second system of order 0 lands after the
    // first and before one of order 5.
    systems_.insert(std::upper_bound(systems_.begin(), systems_.end(), system, before), std::move(system));
    return id;
}

bool App::RemoveSystem(SystemId id) {
    for (auto& system : systems_) {
        if (system->id == id && !system->removed) {
            system->removed = true; // erased outside the phase walks, so a system may remove itself
            if (!inFrame_) CompactSystems();
            return true;
        }
    }
    return false;
}

void App::RunSystems(FramePhase phase) {
    // A tick may add systems and shift the list, so the walk uses its own pointers. They stay
    // valid because removal during a frame just sets a mark. A system added to the running phase
    // waits for that phase's next run.
    std::vector<System*> due;
    for (const auto& system : systems_) {
        if (system->phase == phase && !system->removed) due.push_back(system.get());
    }
    for (System* system : due) {
        // Checked again because an earlier tick in this phase may have removed it.
        if (system->removed || !system->tick) continue;
        try {
            system->tick(time_);
        } catch (const std::exception& e) {
            // A failing system is logged and stays registered; the rest of the frame goes on.
            LogError("frame system \"{}\" failed: {}", system->name, e.what());
        } catch (...) {
            LogError("frame system \"{}\" failed", system->name);
        }
    }
}

void App::RunStarts() {
    std::vector<std::weak_ptr<Behaviour>> due;
    // The queue is emptied first, so behaviours registered by a Start hook land in the fresh one
    // and start in the next frame.
    due.swap(startQueue_);
    std::vector<std::weak_ptr<Behaviour>> later;
    for (const auto& weak : due) {
        std::shared_ptr<Behaviour> b = weak.lock();
        if (!b || b->IsDestroyed() || Lifecycle::IsStarted(*b)) continue;
        if (b->IsActiveAndEnabled()) {
            Lifecycle::RunStart(*b);
        } else {
            later.push_back(weak); // Start waits for the first frame in which it is active and enabled
        }
    }
    // Keep creation order: the waiting ones before those registered during this pass.
    later.insert(later.end(), startQueue_.begin(), startQueue_.end());
    startQueue_.swap(later);
}

void App::NotifyFocus(bool focused) {
    ForEachLiveBehaviour([focused](Behaviour& b) {
        if (b.IsActiveAndEnabled()) Lifecycle::RunFocus(b, focused);
    });
}

void App::NotifyQuit() {
    if (quitNotified_) return;
    // Set before the walk, so a hook that calls back in does not notify everyone again. It also
    // makes Run's closing call do nothing if the notice was sent earlier.
    quitNotified_ = true;
    // Every live behaviour, enabled or not: a disabled service still gets to save.
    ForEachLiveBehaviour([](Behaviour& b) { Lifecycle::RunQuit(b); });
}

void App::RegisterBehaviour(const std::shared_ptr<Behaviour>& behaviour) {
    behaviours_.push_back(behaviour);
    startQueue_.push_back(behaviour);
}

void App::QueueDestroy(const std::shared_ptr<GameObject>& object) {
    destroyObjects_.push_back(object);
}

void App::QueueDestroy(const std::shared_ptr<Component>& component) {
    destroyComponents_.push_back(component);
}

void App::FlushDestroys() {
    int round = 0;
    for (; round < kDestroyRounds && (!destroyComponents_.empty() || !destroyObjects_.empty()); ++round) {
        // The lists are taken out whole because hooks may queue more during the walk; those
        // requests form the next round. The clear() is needed since a moved-from vector has no
        // guaranteed content.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const auto& weak : components) {
            // The queues hold weak pointers, so anything that died since its request is skipped.
            if (auto c = weak.lock()) Lifecycle::DestroyNow(*c);
        }
        for (const auto& weak : objects) {
            if (auto o = weak.lock()) Lifecycle::DestroyNow(*o);
        }
    }
    if (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        LogError("OnDestroy hooks keep destroying more objects; the rest waits for the next frame");
    }
}

void App::Bury(std::shared_ptr<void> remains) {
    // Outside a frame nothing is kept, and this reference is dropped on return.
    if (inFrame_) graveyard_.push_back(std::move(remains));
}

void App::CompactRegistry() {
    std::erase_if(behaviours_, [](const std::weak_ptr<Behaviour>& w) {
        auto b = w.lock();
        return !b || b->IsDestroyed();
    });
}

void App::CompactSystems() {
    std::erase_if(systems_, [](const std::unique_ptr<System>& s) { return s->removed; });
}

} // namespace engine
