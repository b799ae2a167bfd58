/*
 * Turns the measured length of a frame into clamped and scaled deltas and adds them to running
 * totals, while the setters refuse values that would spoil those sums.
 */
#include "engine/core/Time.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0.0) {
        LogWarning("time scale {} refused (must be 0 or more); keeping {}", scale, timeScale_);
        return;
    }
    timeScale_ = scale;
}

void Time::SetMaximumDeltaTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        LogWarning("maximum frame time {} refused (must be positive); keeping {}", seconds,
                   maximumDeltaTime_);
        return;
    }
    maximumDeltaTime_ = seconds;
}

void Time::BeginFrame(double realSeconds) {
    // `!(x > 0)` also catches NaN.
    const double real = !(realSeconds > 0.0) || !std::isfinite(realSeconds) ? 0.0 : realSeconds;
    unscaledDeltaTime_ = std::min(real, maximumDeltaTime_);
    // Scaling follows the clamp: a 2 s stall with the default maximum and a scale of 2 gives about
    // 0.333 unscaled, 0.667 scaled.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    scaledTime_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

} // namespace engine
