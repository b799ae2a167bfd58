/*
 * Turns a tween's linear progress into eased progress and translates curves to and from their
 * names. EvaluateEase settles both ends itself and passes on only values strictly between 0 and 1,
 * so Evaluate picks a formula without having to guard its range. The formulas run in double and
 * are narrowed to float once, at the end. One table serves both directions of the name lookup.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158; // overshoot of the Back curves (about 10 %)
// About 2.595. Each half of InOutBack is drawn at half height, so it needs a larger constant to
// keep the overshoot near 10 %.
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal curvature that meet at height 1. At t = 1/2.75 the first gives 7.5625 /
// 7.5625 = 1, and the second, shifted to its own middle, gives 0.25 + 0.75 = 1. The added
// constants are the lowest points of the later arcs.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// A sine of period 0.3 that decays around 1. At t = 1 the formula gives about 1.0005, so the end
// value is returned directly.
double OutElastic(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
}

// OutElastic turned around: equals 1 - OutElastic(1 - t), with the sign absorbed by a phase shift
// of half a period.
double InElastic(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * kPi / 3.0));
}

double InOutElastic(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    constexpr double c = 2.0 * kPi / 4.5;
    // At t = 0.5 the sine is -1, so both branches below give 0.5 and the halves join without a
    // jump.
    const double s = std::sin((20.0 * t - 11.125) * c);
    return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * s) / 2.0
                   : std::pow(2.0, -20.0 * t + 10.0) * s / 2.0 + 1.0;
}

double InOutPower(double t, double power) {
    // The factor 2^(power - 1) makes the first half end at 0.5. For power 3, t = 0.25 gives 4 *
    // 0.015625 = 0.0625, and t = 0.75 gives the mirrored 0.9375.
    return t < 0.5 ? std::pow(2.0, power - 1.0) * std::pow(t, power)
                   : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

double Evaluate(Ease ease, double t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
        return InOutPower(t, 2.0);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0 - std::pow(1.0 - t, 3.0);
    case Ease::InOutCubic:
        return InOutPower(t, 3.0);
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0 - std::pow(1.0 - t, 4.0);
    case Ease::InOutQuart:
        return InOutPower(t, 4.0);
    case Ease::InExpo:
        // The power alone would give 2^-10, about 0.001, at t = 0 instead of 0.
        return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo:
        return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        if (t <= 0.0 || t >= 1.0) return t;
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InBack:
        return (kBack + 1.0) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const double u = t - 1.0;
        // InBack mirrored: u runs from -1 to 0, so the overshoot comes near the end, above 1.
        return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
        if (t < 0.5) return (4.0 * t * t * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut)) / 2.0;
        return (std::pow(2.0 * t - 2.0, 2.0) * ((kBackInOut + 1.0) * (2.0 * t - 2.0) + kBackInOut) + 2.0) /
               2.0;
    case Ease::InBounce:
        return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half is a full bounce at double speed and half height; the first one is played
        // backwards.
        return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    }
    // Reached only by a value that matches no case; it is treated as linear.
    return t;
}

// Keep this in step with the enumeration, and the array size with it: a curve without an entry
// cannot be found by name, and EaseName reports it as "Linear".
constexpr std::array<std::pair<Ease, std::string_view>, 25> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
}};

} // namespace

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f; // also NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, static_cast<double>(t)));
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        // The match is exact, including case: "outback" is not found.
        if (text == name) return ease;
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [e, text] : kNames) {
        if (e == ease) return text;
    }
    return "Linear";
}

} // namespace engine
