// Punches and shakes: the swing shape, bounds, landing exactly on the start,
// and seeded randomness.
#include "TweenTestSupport.h"

#include "engine/tween/PunchWave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::PunchWave;
using engine::Tween;
using engine::TweenRunner;
using engine::Vec3;
using tweentest::Step;

// Checks the punch wave on its own first, then punches and shakes as running tweens. The wave test
// compares single points with a table. The later tests drive a runner in frames of a 60th of a
// second, mostly through Play, which builds a runner, lets the caller create a tween on a local
// value and returns the values written to it. On those recordings they check the furthest distance
// from the start, the exact landing and the repeatability for a seed. Endless loops never end by
// themselves, so those tests step their own runner and finish with Complete.
TEST(PunchWave, SwingsOutBackAndSettles) {
    struct Case {
        int vibrato;
        float elasticity, t, expected;
    };
    const Case cases[] = {
        {1, 1.0f, 0.25f, 1.0f},                                // the first push reaches the full strength
        {1, 1.0f, 0.5f, 0.0f},                                 // passes the start
        {1, 1.0f, 0.75f, -0.5f},                               // swings back past it, smaller
        {1, 0.0f, 0.75f, 0.0f},                                // no elasticity: never past the start
        {1, 0.5f, 0.75f, -0.25f},   {0, 1.0f, 0.5f, 1.0f},     // vibrato 0: one push out and back
        {0, 1.0f, 0.9f, 0.309017f}, {2, 1.0f, 0.375f, -0.75f}, // first swing back of two: 3/4 of the strength
        {2, 1.0f, 0.625f, 0.5f},                               // second push
        {10, 1.0f, 0.0f, 0.0f},     {10, 1.0f, 1.0f, 0.0f},
    };
    // In the rows for vibrato 2 each half swing takes a quarter of the time and loses a quarter of
    // the strength: -0.75 at 0.375, then 0.5 at 0.625.
    for (const auto& c : cases) {
        EXPECT_NEAR(PunchWave::At(c.t, c.vibrato, c.elasticity), c.expected, 1e-5f)
            << "vibrato " << c.vibrato << " elasticity " << c.elasticity << " t " << c.t;
    }
}

// Runs a tween to its end one 60th of a second at a time, recording every value written.
template <typename T, typename Make>
std::vector<T> Play(T start, Make make, float seconds, std::uint64_t seed = 7) {
    // The runner has to exist before make is called, because a tween is not handed a runner and is
    // refused when there is none.
    TweenRunner runner(seed);
    T value = start;
    std::vector<T> seen;
    Tween t = make([&] { return value; },
                   [&](T v) {
                       value = v;
                       // Recording in the setter keeps the values between start and end, so a
                       // brief overshoot is seen as well as the final value.
                       seen.push_back(v);
                   });
    // Half a second gives 30 frames plus 2 spare ones, since adding up 1/60 can fall just short of
    // the duration.
    for (int i = 0; i < static_cast<int>(std::ceil(seconds * 60.0f)) + 2; ++i)
        runner.Update(1.0 / 60.0, 1.0 / 60.0);
    // An ASSERT cannot be used here, as it returns without a value and this function returns a
    // vector.
    EXPECT_FALSE(t.IsActive());
    return seen;
}

float Distance(float a, float b) {
    return std::fabs(a - b);
}
float Distance(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b);
}

TEST(PunchAndShake, StayWithinTheirStrengthAndLandExactlyOnTheStart) {
    const Vec3 start{0.3f, -1.7f, 5.0f};
    struct Case {
        std::string name;
        std::function<std::vector<Vec3>()> play;
        // Furthest allowed distance from the start, as a vector length. A punch of 0.2 on three
        // axes may reach 0.2 * sqrt(3), about 0.346, while a shake of 0.25 on x and y must stay
        // within 0.25 and not 0.354.
        float bound;
        // Set where the strength on z is 0, so z must stay equal to the start in each write.
        bool keepsDepth;
    };
    const std::vector<Case> cases = {
        {"punch scale, vibrato 10",
         [&] {
             return Play<Vec3>(
                 start,
                 [](auto g, auto s) {
                     return Tween::Punch({}, g, s, Vec3{0.2f, 0.2f, 0.2f}, 0.3f, 10, 1.0f);
                 },
                 0.3f);
         },
         0.2f * std::sqrt(3.0f), false},
        {"punch press-in, elasticity 0",
         [&] {
             return Play<Vec3>(
                 start,
                 [](auto g, auto s) {
                     return Tween::Punch({}, g, s, Vec3{-0.2f, -0.2f, -0.2f}, 0.15f, 1, 0.0f);
                 },
                 0.15f);
         },
         0.2f * std::sqrt(3.0f), false},
        {"shake position, fading, randomness 90",
         [&] {
             return Play<Vec3>(
                 start,
                 [](auto g, auto s) {
                     return Tween::Shake({}, g, s, 1.0f, Vec3{0.25f, 0.25f, 0.0f}, 10, 90.0f, true)
                         .SetEase(Ease::Linear);
                 },
                 1.0f);
         },
         0.25f, true},
        {"shake position, no fade, OutBack ease",
         [&] {
             return Play<Vec3>(
                 start,
                 [](auto g, auto s) {
                     // OutBack runs past 1 before it settles, so neither the bound nor the landing
                     // may depend on progress staying between 0 and 1.
                     return Tween::Shake({}, g, s, 0.5f, Vec3{0.6f, 0.6f, 0.0f}, 30, 180.0f, false)
                         .SetEase(Ease::OutBack);
                 },
                 0.5f);
         },
         0.6f, true},
    };
    for (const auto& c : cases) {
        const std::vector<Vec3> seen = c.play();
        // The shortest case lasts about 9 frames, so more than 5 writes fits them all. It is an
        // ASSERT because back() below needs a filled vector.
        ASSERT_GT(seen.size(), 5u) << c.name;
        float furthest = 0.0f;
        for (const Vec3& v : seen) {
            furthest = std::max(furthest, Distance(v, start));
            if (c.keepsDepth) {
                EXPECT_EQ(v.z, start.z) << c.name << ": shakes keep depth";
            }
        }
        EXPECT_LE(furthest, c.bound + 1e-5f) << c.name;
        // A tween that wrote only the start would pass the other checks. For a bound of 0.25 this
        // asks for more than 0.075.
        EXPECT_GT(furthest, c.bound * 0.3f) << c.name << ": it did move";
        // Compared without tolerance: a small remainder would stay in the value after the tween
        // has ended.
        EXPECT_EQ(seen.back(), start) << c.name;
    }
}

TEST(PunchAndShake, RotationPunchAndShakeLandOnTheStartAngle) {
    const auto punch = Play<float>(
        12.0f, [](auto g, auto s) { return Tween::Punch({}, g, s, 30.0f, 0.5f, 10, 1.0f); }, 0.5f);
    const auto shake = Play<float>(
        12.0f,
        [](auto g, auto s) {
            return Tween::Shake({}, g, s, 1.5f, 30.0f, 40, 90.0f, true).SetEase(Ease::Linear);
        },
        1.5f);
    // Pointers keep the initializer list from copying both recordings.
    for (const auto* seen : {&punch, &shake}) {
        float furthest = 0.0f;
        for (float v : *seen)
            furthest = std::max(furthest, Distance(v, 12.0f));
        EXPECT_LE(furthest, 30.0f + 1e-4f);
        EXPECT_GT(furthest, 10.0f);
        EXPECT_EQ(seen->back(), 12.0f);
    }
}

TEST(PunchAndShake, ShakesRepeatForOneSeedAndDifferForAnother) {
    auto shake = [](std::uint64_t seed) {
        return Play<Vec3>(
            Vec3{},
            [](auto g, auto s) {
                return Tween::Shake({}, g, s, 0.5f, Vec3{1, 1, 0}, 10);
            },
            0.5f, seed);
    };
    // Each call builds its own runner, so the first shake uses up no random numbers of the second.
    // Equal vectors mean the same number of writes and the same floats.
    EXPECT_EQ(shake(42), shake(42));
    EXPECT_NE(shake(42), shake(43));
}

TEST(PunchAndShake, EndlessIncrementalShakeStaysAroundItsStartUntilKilled) {
    TweenRunner runner;
    Vec3 camera{};
    float furthest = 0.0f;
    Tween shake =
        Tween::Shake(
            {}, [&] { return camera; }, [&](Vec3 v) { camera = v; }, 0.3f, Vec3{0.2f, 0.2f, 0.0f}, 50)
            .SetLoops(-1, LoopType::Incremental);
    // 600 frames are 10 s, which is 33 whole rounds of 0.3 s. Incremental loops add a round's
    // change to the next one, so any remainder would grow 33 times.
    for (int i = 0; i < 600; ++i) {
        runner.Update(1.0 / 60.0, 1.0 / 60.0);
        furthest = std::max(furthest, camera.Length());
    }
    EXPECT_TRUE(shake.IsActive());
    EXPECT_LE(furthest, 0.2f + 1e-5f) << "no drift over 33 rounds";
    shake.Complete();
    EXPECT_EQ(camera, Vec3{});
}

TEST(PunchAndShake, EndlessYoyoPunchPulsesAndCompletesOnTheStart) {
    TweenRunner runner;
    Vec3 scale{1, 1, 1};
    Tween pulse =
        Tween::Punch(
            {}, [&] { return scale; }, [&](Vec3 v) { scale = v; }, Vec3{0.15f, 0.15f, 0.15f}, 0.5f, 1, 1.0f)
            .SetLoops(-1, LoopType::Yoyo);
    // 0.0625 s is an eighth of the round, and with vibrato 1 the first push fills half of the
    // wave.
    Step(runner, 0.0625); // early in the first push
    EXPECT_GT(scale.x, 1.0f);
    // Now at 1.5625 s, inside the fourth round. A punch starts and ends on the same value, so
    // completing gives the start in either yoyo direction.
    Step(runner, 0.5, 3);
    EXPECT_TRUE(pulse.IsActive());
    pulse.Complete();
    EXPECT_EQ(scale, (Vec3{1, 1, 1}));
}

} // namespace
