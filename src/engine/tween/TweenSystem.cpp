/*
 * Registers a callback on the App that hands both frame deltas to the runner, and removes it on
 * destruction.
 */
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenSystem::TweenSystem(App& app, std::uint64_t seed) : app_(app), runner_(seed) {
    system_ = app_.AddSystem(FramePhase::AfterUpdate, 0, "tweens", [this](const Time& time) {
        runner_.Update(time.DeltaTime(), time.UnscaledDeltaTime());
    });
}

TweenSystem::~TweenSystem() {
    app_.RemoveSystem(system_);
}

} // namespace engine
