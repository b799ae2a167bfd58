#pragma once
// Plugs a TweenRunner into an App's frame loop: tweens advance once per frame
// after Update and the routines, by the frame's scaled time (or its real time
// for tweens set to real time). Construct it after the App and let it go
// before the App does (e.g. as a member declared after the App, or a local).
#include "engine/core/App.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class TweenSystem {
public:
    explicit TweenSystem(App& app, std::uint64_t seed = 0x7EE4'2026'0000'0001ull);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    TweenRunner& Runner() { return runner_; }

private:
    App& app_;
    TweenRunner runner_;
    SystemId system_ = 0;
};

} // namespace engine
