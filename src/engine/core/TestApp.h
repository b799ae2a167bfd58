#pragma once
// An App for tests of every subsystem: fixed time step (1/60 s by default),
// a fixed local clock, and helpers to run frames. Construct one per test; it
// becomes App::Current() for its lifetime.
#include "engine/core/App.h"
#include "engine/platform/Clock.h"

#include <functional>

namespace engine {

class TestApp : public App {
public:
    explicit TestApp(double fixedDt = 1.0 / 60.0,
                     LocalDateTime start = LocalDateTime{2026, 3, 1, 9, 30, 0, 0});

    double FixedDt() const { return fixedDt_; }
    Clock& GetFixedClock() { return clock_; }

    // Runs n frames of FixedDt each.
    void RunFrames(int n);
    // Runs as many whole frames as fit in `seconds` (rounded to the nearest frame).
    void RunSeconds(double seconds);
    // Runs frames until `done` holds (tested after each frame) or maxFrames pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);

private:
    double fixedDt_;
    Clock clock_;
};

} // namespace engine
