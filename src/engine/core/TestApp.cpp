/*
 * Drives an App by hand: the constructor pins the clock and settles the time step, and the run
 * helpers all advance through Step with that step.
 */
#include "engine/core/TestApp.h"

#include "engine/platform/Log.h"

#include <cmath>

namespace engine {

TestApp::TestApp(double fixedDt, LocalDateTime start) : fixedDt_(fixedDt) {
    if (!(fixedDt_ > 0.0) || !std::isfinite(fixedDt_)) {
        LogError("TestApp: time step {} refused; using 1/60 s", fixedDt);
        fixedDt_ = 1.0 / 60.0;
    }
    clock_.Fix(start);
    SetClock(&clock_);
}

void TestApp::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        Step(fixedDt_);
}

void TestApp::RunSeconds(double seconds) {
    // The constructor guarantees a positive divisor; 0.1 s at 1/60 s runs 6 frames.
    RunFrames(static_cast<int>(std::llround(seconds / fixedDt_)));
}

bool TestApp::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step(fixedDt_);
        if (done()) return true;
    }
    return false;
}

} // namespace engine
