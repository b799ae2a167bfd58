#pragma once
// Easing curves: map the linear progress t in [0, 1] of a tween to the
// progress of its value. Every curve gives exactly 0 at t = 0 and 1 at t = 1;
// Back and Elastic overshoot in between. OutQuad is the default of value
// tweens, Linear the default of sequences (so children keep their timing).
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// A curve of one's own (e.g. keyframes authored in a resource); should map 0 to 0 and 1 to 1.
using EaseFunction = std::function<float(float)>;

// The curve at t; t is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);
// The curve named as in the enumeration ("OutBack"); nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace engine
