#pragma once
// A component with an enabled flag, the lifecycle hooks and routines.
//
// Hook order (see docs/engine-core.md):
//   Awake       when the component is added or instantiated, even on an inactive object;
//   OnEnable    whenever it becomes active and enabled (right after Awake if it already is);
//   Start       once, at the start of the first frame's Update phase in which it is active and enabled;
//   Update      every frame while active and enabled;
//   (routines resume here)
//   LateUpdate  every frame, after all Updates;
//   OnDisable   whenever it stops being active and enabled, and before OnDestroy;
//   OnDestroy   once, when the component or its object is destroyed (end of frame for Destroy).
// A behaviour created from Update or later gets Start on the next frame; one destroyed
// (Destroy) during a frame gets no further Update, LateUpdate or routine step.
// Exceptions escaping a hook are logged with the object's name and swallowed.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Time;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool IsEnabled() const { return enabled_; }
    // Calls OnEnable/OnDisable when the active-and-enabled state changes. Routines keep running.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed or pending destruction.
    bool IsActiveAndEnabled() const;

    // Starts a routine on this host: it runs at once up to its first wait. Refused (warning, empty
    // handle) when the object is inactive in the hierarchy or the host is destroyed or pending destruction.
    RoutineHandle StartRoutine(Routine routine);
    // Same, for a routine made by a callable (a capturing lambda stays alive with the frame).
    RoutineHandle StartRoutine(std::function<Routine()> body);
    // Stops one routine of this host (ignores handles of other hosts).
    void StopRoutine(const RoutineHandle& handle);
    // Stops every routine of this host. Deactivating the object (not disabling the behaviour) does this too.
    void StopAllRoutines();
    // Routines started on this host that have not finished or been stopped.
    std::size_t RunningRoutineCount() const;

    // Frame time of the running App.
    static const Time& GetTime();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Once per fixed step of scaled time (Time::FixedDeltaTime), before Update: none in a frame too
    // short for a step, several in a long one, none while the time scale is 0.
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The window gained (true) or lost (false) focus; on phones, the app came back or went to the background.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // The application is about to quit (sent once, before the scenes are torn down).
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class App;
    RoutineHandle Launch(std::shared_ptr<detail::RoutineState> state, Routine routine);
    void TickRoutines(const Time& time);

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false; // OnEnable sent and OnDisable not yet
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

} // namespace engine
