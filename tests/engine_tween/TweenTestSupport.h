#pragma once
// Helpers of the tween tests: a plain float value animated through a runner
// that the test steps itself, and a log capture for the refusal messages.
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <string>
#include <vector>

namespace tweentest {

struct Value {
    float v = 0.0f;
    int writes = 0;
    engine::Tween To(float end, float duration, engine::TweenTarget target = {}) {
        return engine::Tween::To(
            std::move(target), [this] { return v; },
            [this](float x) {
                v = x;
                ++writes;
            },
            end, duration);
    }
};

// Records warnings and errors while alive.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetObserver(nullptr); }
    bool Contains(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// Steps the runner by `seconds` in scaled and real time alike.
inline void Step(engine::TweenRunner& runner, double seconds, int times = 1) {
    for (int i = 0; i < times; ++i)
        runner.Update(seconds, seconds);
}

} // namespace tweentest
