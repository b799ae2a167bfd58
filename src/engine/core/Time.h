#pragma once
// Frame time. The frame loop feeds it the real time of each frame; logic
// reads only these values, never the wall clock. Deltas are clamped to
// MaximumDeltaTime so a stall (debugger, suspended phone) does not jump
// the game ahead; the scaled values follow the global time scale.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of this frame (0 while the time scale is 0).
    double DeltaTime() const { return deltaTime_; }
    // Real seconds of this frame, independent of the time scale.
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Sum of the scaled deltas so far.
    double ScaledTime() const { return scaledTime_; }
    // Sum of the unscaled deltas so far.
    double UnscaledTime() const { return unscaledTime_; }
    double TimeScale() const { return timeScale_; }
    // 0 pauses scaled time; negative or non-finite values are refused with a warning.
    void SetTimeScale(double scale);
    // Frames begun so far; 0 before the first frame, 1 during the first.
    std::int64_t FrameCount() const { return frameCount_; }
    double MaximumDeltaTime() const { return maximumDeltaTime_; }
    // Must be positive and finite; refused with a warning otherwise.
    void SetMaximumDeltaTime(double seconds);

    // Scaled seconds of one fixed step (the physics step): 0.02 unless set.
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    // Must be positive and finite; refused with a warning otherwise.
    void SetFixedDeltaTime(double seconds);
    // Fixed steps due in this frame: as many whole steps as the scaled time gained since the last
    // one holds (none while the time scale is 0); the rest carries over to the next frame.
    int FixedStepsThisFrame() const { return fixedSteps_; }

    // Starts a frame of `realSeconds` (negative or non-finite counts as 0). The App calls this.
    void BeginFrame(double realSeconds);

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double scaledTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double timeScale_ = 1.0;
    double maximumDeltaTime_ = 1.0 / 3.0;
    double fixedDeltaTime_ = 0.02;
    double fixedCarry_ = 0.0;
    int fixedSteps_ = 0;
    std::int64_t frameCount_ = 0;
};

} // namespace engine
