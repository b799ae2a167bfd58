// Single tweens on a runner stepped by hand: timing, loops, callbacks,
// complete and kill, handles, and refused settings.
#include "TweenTestSupport.h"

#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenRunner;
using tweentest::LogCapture;
using tweentest::Step;
using tweentest::Value;

// Puts single tweens on a runner that each test creates and steps by hand, so no app or frame loop
// is involved. The runner has to exist before the tween, and the last tests show what happens
// without one. Timing and completion are driven by tables: a case holds the settings, the test
// body plays it and compares the value at given moments. The other tests follow one behaviour
// through a few steps, and settings that are refused are checked by the value that results and by
// the captured log.
struct Sample {
    double at; // seconds since the tween was created
    float value;
};

// Samples must be in rising order and on multiples of 0.25 s, because the test only steps forward
// and never rewinds. A case with a finite number of loops needs its end as the last sample, since
// the test then expects the tween to have finished.
struct TimingCase {
    std::string name;
    float delay;
    // -1 loops without end. Such a case is expected to be still active after its last sample.
    int loops;
    LoopType type;
    Ease ease;
    std::vector<Sample> samples;
};

// 0 → 10 over 1 s, read at chosen times (steps of 0.25 s are exact in binary).
const std::vector<TimingCase> kTimingCases = {
    {"default ease is OutQuad", 0.0f, 1, LoopType::Restart, Ease::OutQuad, {{0.5, 7.5f}, {1.0, 10.0f}}},
    {"delay holds the start",
     0.5f,
     1,
     LoopType::Restart,
     Ease::Linear,
     {{0.25, 0.0f}, {0.5, 0.0f}, {0.75, 2.5f}, {1.25, 7.5f}, {1.5, 10.0f}}},
    {"restart",
     0.0f,
     2,
     LoopType::Restart,
     Ease::Linear,
     {{0.5, 5.0f}, {1.25, 2.5f}, {1.75, 7.5f}, {2.0, 10.0f}}},
    {"yoyo", 0.0f, 2, LoopType::Yoyo, Ease::Linear, {{0.5, 5.0f}, {1.25, 7.5f}, {1.75, 2.5f}, {2.0, 0.0f}}},
    {"incremental",
     0.0f,
     3,
     LoopType::Incremental,
     Ease::Linear,
     {{0.5, 5.0f}, {1.25, 12.5f}, {2.5, 25.0f}, {3.0, 30.0f}}},
    {"delay comes once before loops",
     0.5f,
     2,
     LoopType::Restart,
     Ease::Linear,
     {{0.5, 0.0f}, {1.0, 5.0f}, {1.75, 2.5f}, {2.5, 10.0f}}},
    {"endless yoyo",
     0.0f,
     -1,
     LoopType::Yoyo,
     Ease::Linear,
     {{0.25, 2.5f}, {1.25, 7.5f}, {2.25, 2.5f}, {9.75, 2.5f}}},
};

TEST(Tween, ValueFollowsDelayLoopsAndEase) {
    for (const auto& c : kTimingCases) {
        TweenRunner runner;
        Value value;
        int completes = 0;
        Tween t =
            value.To(10.0f, 1.0f).SetDelay(c.delay).SetLoops(c.loops, c.type).SetEase(c.ease).OnComplete([&] {
                ++completes;
            });
        double now = 0.0;
        for (const auto& s : c.samples) {
            // Steps up to the sample's time and not beyond it. The small margin keeps a rounding
            // error in the sum from causing one step too many.
            while (now < s.at - 1e-9) {
                Step(runner, 0.25);
                now += 0.25;
            }
            // In the incremental case 2.5 s is half way through the third round: 20 from the two
            // rounds before plus 5. In the endless yoyo case 9.75 s lies in the tenth round, which
            // plays backwards, so the value is 2.5.
            EXPECT_NEAR(value.v, s.value, 1e-4f) << c.name << " at " << s.at;
        }
        const bool finite = c.loops > 0;
        EXPECT_EQ(t.IsActive(), !finite) << c.name;
        EXPECT_EQ(completes, finite ? 1 : 0) << c.name;
    }
}

TEST(Tween, StartIsReadWhenTheDelayEndsUnlessGiven) {
    TweenRunner runner;
    Value read;
    read.To(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Value given;
    given.To(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).From(6.0f);
    Value relative{2.0f};
    // Relative makes the 3 a distance from the start, so this tween ends at 2 + 3 = 5.
    relative.To(3.0f, 1.0f).SetRelative().SetEase(Ease::Linear);

    Step(runner, 0.25);
    EXPECT_EQ(given.v, 0.0f) << "a given start is written when the tween starts, not before";
    read.v = 4.0f; // changed during the delay: the tween starts from here
    // Now at 0.75 s, the delayed tweens are a quarter through: 4 to 10 gives 5.5 and 6 to 10 gives
    // 7. The relative one had no delay and is at 2 + 2.25.
    Step(runner, 0.5);
    EXPECT_NEAR(read.v, 5.5f, 1e-5f);
    EXPECT_NEAR(given.v, 7.0f, 1e-5f);
    EXPECT_NEAR(relative.v, 4.25f, 1e-5f);
    Step(runner, 1.0);
    EXPECT_EQ(read.v, 10.0f);
    EXPECT_EQ(relative.v, 5.0f);
}

TEST(Tween, OtherValueKindsInterpolateAndLandExactly) {
    TweenRunner runner;
    engine::Vec3 pos{1, 2, 3};
    engine::Color colour{1, 0, 0, 1};
    int whole = 1000;
    // The empty braces stand for no target, so these tweens are bound to no object and run until
    // they end.
    Tween::To(
        {}, [&] { return pos; }, [&](engine::Vec3 p) { pos = p; }, engine::Vec3{3, 6, 3}, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To(
        {}, [&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color{0, 1, 0, 0.5f}, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To(
        {}, [&] { return whole; }, [&](int v) { whole = v; }, 130, 1.0f)
        .SetEase(Ease::Linear);
    Step(runner, 0.25);
    // A quarter and these small numbers are exact in binary, so plain equality works here and for
    // the colour below.
    EXPECT_EQ(pos, (engine::Vec3{1.5f, 3.0f, 3.0f}));
    EXPECT_EQ(colour, (engine::Color{0.75f, 0.25f, 0.0f, 0.875f}));
    EXPECT_EQ(whole, 783); // 1000 - 870 * 0.25 = 782.5, rounded
    // The last step must give the end values themselves and not a sum that only comes close to
    // them.
    Step(runner, 0.75);
    EXPECT_EQ(pos, (engine::Vec3{3, 6, 3}));
    EXPECT_EQ(whole, 130);
}

TEST(Tween, FadeChangesOnlyTheAlpha) {
    TweenRunner runner;
    engine::Color colour{0.2f, 0.4f, 0.6f, 1.0f};
    Tween::Fade(
        {}, [&] { return colour; }, [&](engine::Color c) { colour = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(runner, 0.5);
    colour.r = 0.9f; // someone recolours the graphic mid-fade: the fade keeps the new colour
    Step(runner, 0.25);
    // The fade reads the colour again at each step and replaces only the alpha. Had it kept the
    // colour from its start, red would be back at 0.2.
    EXPECT_EQ(colour, (engine::Color{0.9f, 0.4f, 0.6f, 0.25f}));
    Step(runner, 0.25);
    EXPECT_EQ(colour.a, 0.0f);
}

TEST(Tween, CallbacksFireInOrderAndAsOftenAsPromised) {
    TweenRunner runner;
    Value value;
    std::vector<std::string> journal;
    value.To(1.0f, 1.0f)
        .SetLoops(3)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update"); })
        .OnStepComplete([&] { journal.push_back("step"); })
        .OnComplete([&] { journal.push_back("complete"); });
    // Six steps for three rounds of 1 s, so steps two, four and six land exactly on a round's end.
    Step(runner, 0.5, 6);
    // A step that crosses a round's end reports that end first, then the position in the new round.
    const std::vector<std::string> expected = {"start",  "update", "step",   "update", "update",  "step",
                                               "update", "update", "update", "step",   "complete"};
    // The last step differs from the others: with no further round to enter, it reports the update
    // first, then the round's end, then the completion.
    EXPECT_EQ(journal, expected);
    Step(runner, 0.5, 2);
    EXPECT_EQ(journal.size(), expected.size()) << "nothing after the end";
}

TEST(Tween, CompleteJumpsToTheEndAndFiresOnce) {
    struct Case {
        std::string name;
        int loops;
        LoopType type;
        // Seconds to play before completing. 0 also gives the tween a delay of 1 s, so it is
        // completed while it is still waiting.
        double playFirst;
        // Depends on the round that is completed. The endless yoyo at 1.25 s is on its way back
        // and so ends at 0, while the finite yoyo at 0.25 s skips over both rounds and ends at 0
        // as well.
        float expected;
    };
    const Case cases[] = {
        {"playing", 1, LoopType::Restart, 0.25, 10.0f},
        {"in its delay", 1, LoopType::Restart, 0.0, 10.0f},
        {"yoyo ends at the start", 2, LoopType::Yoyo, 0.25, 0.0f},
        {"endless yoyo ends with its backward round", -1, LoopType::Yoyo, 1.25, 0.0f},
        {"endless restart ends with its round", -1, LoopType::Restart, 2.5, 10.0f},
    };
    for (const auto& c : cases) {
        TweenRunner runner;
        Value value{0.0f};
        int completes = 0, steps = 0;
        Tween t = value.To(10.0f, 1.0f).SetDelay(c.playFirst == 0.0 ? 1.0f : 0.0f).SetLoops(c.loops, c.type);
        t.OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });
        if (c.playFirst > 0) Step(runner, c.playFirst);
        t.Complete();
        EXPECT_EQ(value.v, c.expected) << c.name;
        EXPECT_EQ(completes, 1) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
        // The tween has ended by now, so completing, killing with completion and stepping must
        // neither fire OnComplete again nor move the value.
        t.Complete();
        t.Kill(true);
        Step(runner, 1.0);
        EXPECT_EQ(completes, 1) << c.name << ": fires once";
        EXPECT_EQ(value.v, c.expected) << c.name;
        // The cases have different numbers of rounds, so only a lower limit is checked: completing
        // reports at least one round's end.
        EXPECT_GE(steps, 1) << c.name;
    }
}

TEST(Tween, KillStopsWhereItIsAndKillWithCompleteFinishes) {
    TweenRunner runner;
    Value a, b;
    int completes = 0;
    Tween ta = a.To(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Tween tb = b.To(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Step(runner, 0.5);
    ta.Kill();
    tb.Kill(true);
    Step(runner, 1.0);
    EXPECT_EQ(a.v, 5.0f);
    EXPECT_EQ(b.v, 10.0f);
    EXPECT_EQ(completes, 1) << "only the completed kill fires OnComplete";
    // Both ways of killing take the tween off the runner, not just out of play.
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(Tween, PauseHoldsAndPlayResumes) {
    TweenRunner runner;
    Value value;
    Tween t = value.To(10.0f, 1.0f).SetEase(Ease::Linear);
    Step(runner, 0.25);
    t.Pause();
    // A paused tween is still alive. Only IsPlaying tells it from a running one.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Step(runner, 0.5);
    EXPECT_EQ(value.v, 2.5f);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Step(runner, 0.25);
    // The 0.5 s spent paused does not count: 0.25 s before and 0.25 s after make half of the way.
    EXPECT_EQ(value.v, 5.0f);
}

TEST(Tween, RealTimeTweensIgnoreTheScaledDelta) {
    TweenRunner runner;
    Value scaled, real;
    scaled.To(10.0f, 1.0f).SetEase(Ease::Linear);
    real.To(10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is the scaled time and the second the real time. SetUpdate(true) makes a
    // tween follow the second.
    runner.Update(0.0, 0.5); // time scale 0
    EXPECT_EQ(scaled.v, 0.0f);
    EXPECT_EQ(real.v, 5.0f);
}

TEST(Tween, HandlesOfEndedTweensAndOfAGoneRunnerAreInert) {
    Value value;
    // Declared outside the scope so that the handles outlive the runner.
    Tween ended, orphan;
    {
        TweenRunner runner;
        ended = value.To(1.0f, 0.5f);
        // Lasts 5 s but gets only 1 s, so it is still running when the runner is destroyed.
        orphan = value.To(1.0f, 5.0f);
        Step(runner, 1.0);
        EXPECT_FALSE(ended.IsActive());
        EXPECT_TRUE(orphan.IsActive());
    }
    // Three kinds of dead handle: the tween ended, its runner is gone, or it never had a tween.
    // The vector holds copies, which refer to the same tweens.
    for (Tween& t : std::vector<Tween>{ended, orphan, Tween()}) {
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(t.IsPlaying());
        EXPECT_EQ(t.Duration(), 0.0);
        // The setters must still return something to chain on. The callback fails the test if
        // Complete or Kill(true) below were to fire it.
        t.SetDelay(1.0f).SetLoops(3).OnComplete([] { ADD_FAILURE() << "callback on a dead tween"; });
        t.Pause();
        t.Play();
        t.Complete();
        t.Kill(true);
    }
}

TEST(Tween, BadSettingsAreRefusedWithAMessageAndASafeValue) {
    LogCapture log;
    TweenRunner runner;
    Value negative, nanDelay, loops, wrongFrom, badEase;
    Tween tn = negative.To(10.0f, -1.0f);
    nanDelay.To(10.0f, 1.0f).SetDelay(NAN).SetEase(Ease::Linear);
    Tween tl = loops.To(10.0f, 1.0f).SetLoops(-5);
    wrongFrom.To(10.0f, 1.0f).From(engine::Vec3{1, 2, 3}).SetEase(Ease::Linear);
    // A function can serve as the ease. This one gives NaN at any progress, which must not reach
    // the value.
    badEase.To(10.0f, 1.0f).SetEase([](float) { return NAN; });
    Value nullTarget;
    // The cast gives the null a pointer type. A null target is refused, unlike having no target at
    // all, which is allowed.
    Tween tz = nullTarget.To(10.0f, 1.0f, static_cast<engine::GameObject*>(nullptr));
    Step(runner, 0.5);
    EXPECT_EQ(nullTarget.writes, 0) << "a null target never plays";
    EXPECT_FALSE(tz.IsActive());
    EXPECT_EQ(negative.v, 10.0f) << "a negative duration plays as an instant tween";
    EXPECT_FALSE(tn.IsActive());
    // Half way after 0.5 s means that the refused delay counts as 0 and the tween started at once.
    EXPECT_EQ(nanDelay.v, 5.0f) << "no delay";
    EXPECT_EQ(wrongFrom.v, 5.0f) << "start read from the value";
    // The fallback is linear and not another curve: OutQuad would give 7.5 at this point.
    EXPECT_EQ(badEase.v, 5.0f) << "a curve giving NaN falls back to linear";
    // Duration(true) takes the loops into account, so 1 s means a single round.
    EXPECT_EQ(tl.Duration(true), 1.0) << "plays once";
    EXPECT_TRUE(log.Contains("duration -1 refused"));
    EXPECT_TRUE(log.Contains("delay nan refused"));
    EXPECT_TRUE(log.Contains("-5 loops refused"));
    EXPECT_TRUE(log.Contains("wrong kind"));
    EXPECT_TRUE(log.Contains("target object is null"));
}

TEST(Tween, WithoutARunnerTweensAreRefusedAndNothingIsWritten) {
    LogCapture log;
    Value value{3.0f};
    Tween t = value.To(10.0f, 1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value.writes, 0);
    EXPECT_TRUE(log.Contains("no tween runner"));
    // Looking up tweens by key without a runner finds none and returns 0. The key is made from the
    // address of the value.
    EXPECT_EQ(engine::Tweens::Kill(engine::TweenKey::Of(&value)), 0);
}

TEST(Tween, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    TweenRunner runner;
    Value value;
    int completes = 0;
    value.To(10.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completes; });
    // OnUpdate throws in these steps, yet the value is still written and the tween gets to its end
    // and its OnComplete.
    Step(runner, 0.5, 2);
    EXPECT_EQ(value.v, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(log.Contains("tween callback failed: boom"));
}

} // namespace
