/*
 * Turns each frame's real duration into scaled and unscaled clocks and a count of fixed steps. The
 * setters refuse bad values and keep the old ones, so BeginFrame can divide by a fixed step that
 * is always positive.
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

void Time::SetFixedDeltaTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        LogWarning("fixed step {} refused (must be positive); keeping {}", seconds, fixedDeltaTime_);
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Time::BeginFrame(double realSeconds) {
    // `!(x > 0)` also catches NaN.
    const double real = !(realSeconds > 0.0) || !std::isfinite(realSeconds) ? 0.0 : realSeconds;
    unscaledDeltaTime_ = std::min(real, maximumDeltaTime_);
    // Scaling follows the clamp, so at scale 2 a 1 s stall gives 2/3 s with the default limit of
    // 1/3.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    scaledTime_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    // A tiny tolerance, so 0.02 s of frames that add up to 0.0199999 in floating point still step.
    fixedCarry_ += deltaTime_;
    fixedSteps_ = static_cast<int>(std::floor(fixedCarry_ / fixedDeltaTime_ + 1e-9));
    // With a step of 0.02, a carry of 0.05 yields 2 steps and leaves 0.01. A step granted by the
    // tolerance can make the remainder slightly negative, hence the floor at 0.
    fixedCarry_ = std::max(0.0, fixedCarry_ - fixedSteps_ * fixedDeltaTime_);
    ++frameCount_;
}

} // namespace engine
