// Sequences: layout on the timeline, children reading their start when
// reached, loops, callbacks, and refused changes.
#include "TweenTestSupport.h"

#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenRunner;
using tweentest::LogCapture;
using tweentest::Step;
using tweentest::Value;

// Builds sequences from linear tweens on plain values, steps a runner by hand and compares the
// values with what the timeline gives at that moment. The helper here sets the linear ease, so
// half of a child's time is half of its way and the expected numbers can be worked out by hand.
// Most tests lay out the children first and step afterwards, because a sequence that has begun to
// play refuses new ones. The others cover loops, nesting, killing and the log messages for refused
// calls.
Tween Linear(Value& v, float end, float duration) {
    return v.To(end, duration).SetEase(Ease::Linear);
}

TEST(Sequence, AppendJoinInsertAndIntervalLayOutTheTimeline) {
    TweenRunner runner;
    Value a, b, c, d;
    std::vector<std::string> calls;
    Sequence seq = Sequence::Create();
    // Append goes to the end of the whole timeline and not to the end of the child added last: c
    // starts at 1 although b, joined just before it, ends at 0.5.
    seq.Append(Linear(a, 10.0f, 1.0f))         // 0 .. 1
        .Join(Linear(b, 10.0f, 0.5f))          // 0 .. 0.5
        .Append(Linear(c, 10.0f, 1.0f))        // 1 .. 2
        .Insert(0.25f, Linear(d, 10.0f, 0.5f)) // 0.25 .. 0.75
        .AppendInterval(0.5f)                  // .. 2.5
        .AppendCallback([&] { calls.push_back("end"); })
        .InsertCallback(1.5f, [&] { calls.push_back("mid"); });
    // The callbacks add no length, and inserting one at 1.5 after the end callback does not move
    // the end.
    EXPECT_EQ(seq.Duration(), 2.5);

    Step(runner, 0.5);
    EXPECT_EQ(a.v, 5.0f);
    EXPECT_EQ(b.v, 10.0f);
    EXPECT_EQ(c.v, 0.0f);
    // d started at 0.25 and lasts 0.5, so at 0.5 it is half way.
    EXPECT_EQ(d.v, 5.0f);
    Step(runner, 1.0);
    EXPECT_EQ(a.v, 10.0f);
    EXPECT_EQ(c.v, 5.0f);
    // The step lands exactly on 1.5, and a callback at that very time counts as reached.
    EXPECT_EQ(calls, std::vector<std::string>{"mid"});
    Step(runner, 0.75);
    EXPECT_EQ(c.v, 10.0f);
    EXPECT_TRUE(seq.IsActive()) << "the interval keeps it going";
    Step(runner, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "end"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, InsertAtTimeOverlapsLikeARiseWithALateFade) {
    // A floating tip: rise over 0.8 s from 0 s, fade over 0.2 s from 0.6 s.
    TweenRunner runner;
    Value height, alpha{1.0f};
    Sequence seq = Sequence::Create();
    seq.Insert(0.0f, Linear(height, 80.0f, 0.8f)).Insert(0.6f, Linear(alpha, 0.0f, 0.2f));
    Step(runner, 0.5);
    EXPECT_FLOAT_EQ(height.v, 50.0f);
    EXPECT_EQ(alpha.v, 1.0f) << "the fade has not been reached: nothing written yet";
    // The value would be 1 even if the fade had written its start early, so only the write count
    // tells the difference.
    EXPECT_EQ(alpha.writes, 0);
    Step(runner, 0.25);
    EXPECT_FLOAT_EQ(height.v, 75.0f);
    // At 0.75 s the fade is 0.15 s into its 0.2 s, three quarters done. 0.6 and 0.2 are not exact
    // in binary, hence the tolerance.
    EXPECT_NEAR(alpha.v, 0.25f, 1e-5f);
    // This step goes to 1.0 s, past the end at 0.8, and both values must still land exactly.
    Step(runner, 0.25);
    EXPECT_EQ(height.v, 80.0f);
    EXPECT_EQ(alpha.v, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, ChildrenReadTheirStartWhenReached) {
    TweenRunner runner;
    Value v;
    Sequence seq = Sequence::Create();
    seq.Append(Linear(v, 10.0f, 1.0f)).Append(Linear(v, 20.0f, 1.0f)).SetLoops(2);
    Step(runner, 0.5, 3);
    // The second child is half way from 10 to 20. Had it read its start when it was created, it
    // would go from 0 and show 10.
    EXPECT_EQ(v.v, 15.0f);
    // Across the round's end in one step: the second round starts from the first child's start, not the
    // second child's.
    Step(runner, 0.75);
    // 2.25 s is 0.25 s into the second round, a quarter of the way from 0 to 10.
    EXPECT_EQ(v.v, 2.5f);
}

TEST(Sequence, LoopsRestartYoyoAndIncrement) {
    struct Case {
        std::string name;
        LoopType type;
        // Values at 2.25 s and at the end, 4 s. For yoyo, 2.25 s mirrors to 1.75 s of the first
        // round, so y is back at 15 and x still at 10. Incremental gives x 10 + 2.5, while y waits
        // at 20 for its turn.
        float x2_25, y2_25, xEnd, yEnd;
    };
    // x 0 → 10 over the first second, then y 0 → 20 over the next; 2 rounds of 2 s. Read 0.25 s into the
    // second round and at the end.
    const Case cases[] = {
        {"restart rewinds every child", LoopType::Restart, 2.5f, 0.0f, 10.0f, 20.0f},
        {"yoyo plays back", LoopType::Yoyo, 10.0f, 15.0f, 0.0f, 0.0f},
        {"incremental shifts each child by its change", LoopType::Incremental, 12.5f, 20.0f, 20.0f, 40.0f},
    };
    for (const auto& c : cases) {
        TweenRunner runner;
        Value x, y;
        int rounds = 0, mids = 0;
        Sequence seq = Sequence::Create();
        seq.Append(Linear(x, 10.0f, 1.0f)).Append(Linear(y, 20.0f, 1.0f));
        seq.InsertCallback(0.5f, [&] { ++mids; });
        seq.SetLoops(2, c.type).OnStepComplete([&] { ++rounds; });
        Step(runner, 0.25, 9);
        EXPECT_NEAR(x.v, c.x2_25, 1e-4f) << c.name;
        EXPECT_NEAR(y.v, c.y2_25, 1e-4f) << c.name;
        Step(runner, 0.25, 7);
        EXPECT_NEAR(x.v, c.xEnd, 1e-4f) << c.name;
        EXPECT_NEAR(y.v, c.yEnd, 1e-4f) << c.name;
        EXPECT_EQ(rounds, 2) << c.name;
        // The yoyo case also counts 2, so the callback runs when passed backwards too.
        EXPECT_EQ(mids, 2) << c.name << ": a callback runs in every round";
        EXPECT_FALSE(seq.IsActive()) << c.name;
    }
}

TEST(Sequence, EndlessLoopsRunUntilCompleted) {
    TweenRunner runner;
    Value v;
    int completes = 0;
    Sequence seq = Sequence::Create();
    seq.Append(Linear(v, 10.0f, 0.5f)).SetLoops(-1).OnComplete([&] { ++completes; });
    // 41 steps make 10.25 s: 20 rounds of 0.5 s and half of the next, hence 5.
    Step(runner, 0.25, 41);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_EQ(v.v, 5.0f);
    seq.Complete();
    EXPECT_EQ(v.v, 10.0f);
    EXPECT_EQ(completes, 1);
}

TEST(Sequence, KillingTheSequenceStopsItsChildren) {
    TweenRunner runner;
    Value v;
    Sequence seq = Sequence::Create();
    Tween child = Linear(v, 10.0f, 1.0f);
    seq.Append(child);
    Step(runner, 0.5);
    EXPECT_TRUE(child.IsActive());
    seq.Kill();
    Step(runner, 0.5);
    EXPECT_EQ(v.v, 5.0f);
    EXPECT_FALSE(child.IsActive());
}

TEST(Sequence, RefusesWhatWouldBreakItsTimeline) {
    LogCapture log;
    TweenRunner runner;
    Value a, b, c, d;
    Sequence playing = Sequence::Create();
    Sequence other = Sequence::Create();
    Tween started = Linear(a, 10.0f, 1.0f);
    Tween owned = Linear(b, 10.0f, 1.0f);
    other.Append(owned);
    playing.Append(Linear(d, 10.0f, 1.0f));
    // This step makes `started`, `other` and `playing` begin. `fresh` is created after it, so its
    // refusals come from the arguments and not from its own state.
    Step(runner, 0.25);

    Sequence fresh = Sequence::Create();
    fresh.Append(started); // already playing
    fresh.Append(owned);   // belongs to `other`
    fresh.Append(Tween()); // empty handle
    fresh.Append(fresh);   // itself
    fresh.Insert(-1.0f, Linear(c, 1.0f, 1.0f));
    playing.Append(Linear(c, 10.0f, 1.0f)); // already playing
    EXPECT_EQ(fresh.Duration(), 0.0);
    EXPECT_EQ(playing.Duration(), 1.0);
    EXPECT_TRUE(log.Contains("already playing"));
    EXPECT_TRUE(log.Contains("belongs to another sequence"));
    EXPECT_TRUE(log.Contains("has ended already"));
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    EXPECT_TRUE(log.Contains("insert time -1 refused"));

    // A child is played by its sequence only.
    owned.Kill();
    owned.Pause();
    owned.SetDelay(3.0f);
    Step(runner, 0.25);
    // 0.5 s of play in total gives 5, so none of the three calls on the child took effect.
    EXPECT_EQ(b.v, 5.0f);
    EXPECT_TRUE(log.Contains("inside a sequence"));
}

TEST(Sequence, NestedSequencePlaysAsOneChild) {
    TweenRunner runner;
    Value v;
    Sequence inner = Sequence::Create();
    inner.Append(Linear(v, 10.0f, 1.0f)).Append(Linear(v, 0.0f, 1.0f));
    Sequence outer = Sequence::Create();
    outer.AppendInterval(1.0f).Append(inner).SetLoops(2);
    EXPECT_EQ(outer.Duration(), 3.0);
    Step(runner, 0.5, 5);
    // At 2.5 s the interval has used 1 s and the inner sequence is at 1.5 s, half way back from 10
    // to 0.
    EXPECT_EQ(v.v, 5.0f);
    Step(runner, 0.5, 3);
    EXPECT_EQ(v.v, 0.0f) << "rewound at the second round, held during the interval";
    // 5 s is 2 s into the second round and 1 s into the inner sequence, exactly between its two
    // children.
    Step(runner, 0.5, 2);
    EXPECT_EQ(v.v, 10.0f);
}

} // namespace
