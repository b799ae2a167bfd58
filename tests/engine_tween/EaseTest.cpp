/*
 * Checks the easing curves as plain functions of time, first against a table of known values and
 * then by rules that hold for the whole enum. The table pins the shape of selected curves, while
 * the loop covers the ends, clamping and names of each curve, including those without a table row.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the standard curve formulas (Back overshoot 1.70158).
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
};

TEST(Ease, CurvesGiveTheStandardValues) {
    for (const auto& c : kCases) {
        // The tolerance allows for float rounding in the sine, power and polynomial formulas.
        EXPECT_NEAR(engine::EvaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << engine::EaseName(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The loop relies on the enum counting up from 0 with InOutElastic last; a curve added after
    // it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        const auto ease = static_cast<Ease>(i);
        const auto name = engine::EaseName(ease);
        // The ends are compared exactly, since a tween has to land on its end value and not just
        // near it.
        EXPECT_EQ(engine::EvaluateEase(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(engine::EvaluateEase(ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(engine::EvaluateEase(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(engine::EvaluateEase(ease, 2.0f), 1.0f) << name;
        // NaN fails every ordered comparison, so a plain range clamp may let it through; it has to
        // count as the start.
        EXPECT_EQ(engine::EvaluateEase(ease, NAN), 0.0f) << name;
        // Near the ends the curves are continuous (catches a wrong branch constant).
        EXPECT_NEAR(engine::EvaluateEase(ease, 0.999f), 1.0f, 0.05f) << name;
        EXPECT_NEAR(engine::EvaluateEase(ease, 0.001f), 0.0f, 0.05f) << name;
        // Names round-trip, so resources can name their curves.
        EXPECT_EQ(engine::EaseFromName(name), ease) << name;
    }
    // A near miss in spelling gives no curve rather than the closest one.
    EXPECT_FALSE(engine::EaseFromName("OutBak").has_value());
    EXPECT_FALSE(engine::EaseFromName("").has_value());
}

} // namespace
