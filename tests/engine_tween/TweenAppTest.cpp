// Tweens in the frame loop: transform tweens, destroyed targets, the time
// scale, kill and complete by target, and callbacks that change the set of
// tweens while the runner walks it.
#include "TweenTestSupport.h"

#include "engine/core/Cloneable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::GameObject;
using engine::TransformTweens;
using engine::Tween;
using engine::Tweens;
using engine::Vec3;
using tweentest::Value;

// Frames of 1/4 s keep the arithmetic exact.
class TweenAppTest : public ::testing::Test {
protected:
    // Has to stay above the tween system: members are built in this order and destroyed in
    // reverse, so the system is built with a finished app and goes before it.
    engine::TestApp app{0.25};
    // Tweens are created through static calls that take no runner, so the system must be alive
    // before a test makes its first tween.
    engine::TweenSystem tweens{app};
};

// One tween on a child object. The test body reads the result through `read` after 2 frames and
// after 4, which is 0.5 s and 1 s of a 1 s tween, and compares it with `half` and `end`.
struct TransformCase {
    std::string name;
    std::function<Tween(engine::Transform&)> make;
    std::function<Vec3(const engine::Transform&)> read;
    Vec3 half, end;
};

TEST_F(TweenAppTest, TransformTweensMoveScaleAndRotate) {
    auto pos = [](const engine::Transform& t) { return t.Position(); };
    auto local = [](const engine::Transform& t) { return t.LocalPosition(); };
    const std::vector<TransformCase> cases = {
        {"world move under an offset parent",
         [](auto& t) {
             return TransformTweens::Move(t, {10, 20, 0}, 1.0f);
         },
         pos,
         {5, 10, 0},
         {10, 20, 0}},
        {"local move",
         [](auto& t) {
             return TransformTweens::MoveLocal(t, {10, 20, 0}, 1.0f);
         },
         local,
         {5, 10, 0},
         {10, 20, 0}},
        {"local y only",
         [](auto& t) { return TransformTweens::MoveLocalY(t, 920, 1.0f); },
         local,
         {0, 460, 0},
         {0, 920, 0}},
        {"local x only",
         [](auto& t) { return TransformTweens::MoveLocalX(t, -60, 1.0f); },
         local,
         {-30, 0, 0},
         {-60, 0, 0}},
        {"uniform scale",
         [](auto& t) { return TransformTweens::Scale(t, 3.0f, 1.0f); },
         [](const auto& t) { return t.LocalScale(); },
         {2, 2, 2},
         {3, 3, 3}},
        {"local rotation",
         [](auto& t) { return TransformTweens::RotateLocal(t, 90.0f, 1.0f); },
         [](const auto& t) {
             // The angle is packed into x so that rotations fit the same reader and the same three
             // comparisons as positions.
             return Vec3{t.LocalRotation(), 0, 0};
         },
         {45, 0, 0},
         {90, 0, 0}},
        {"world rotation under a turned parent",
         [](auto& t) { return TransformTweens::Rotate(t, 90.0f, 1.0f); },
         [](const auto& t) {
             // The parent is turned by 30 degrees and the child's own angle is 0, so the world
             // angle runs from 30 to 90 and is 60 half way. A tween on the local angle would give
             // 45 in its place.
             return Vec3{t.Rotation(), 0, 0};
         },
         {60, 0, 0},
         {90, 0, 0}},
    };
    for (const auto& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        parent->GetTransform().SetLocalPosition({100, 100, 0});
        // The setup depends on words in the case name: "turned" here and "world move" below.
        // Renaming a case can change what it tests without any error.
        parent->GetTransform().SetLocalRotation(c.name.find("turned") != std::string::npos ? 30.0f : 0.0f);
        GameObject* child = GameObject::Create("child", parent);
        // Under the parent at 100, 100 the child would start there in world space. Putting it at
        // the world origin makes 5, 10 the half way point.
        if (c.name.find("world move") != std::string::npos) child->GetTransform().SetPosition({0, 0, 0});
        c.make(child->GetTransform()).SetEase(Ease::Linear);
        app.RunFrames(2);
        const Vec3 half = c.read(child->GetTransform());
        EXPECT_NEAR(half.x, c.half.x, 1e-3f) << c.name;
        EXPECT_NEAR(half.y, c.half.y, 1e-3f) << c.name;
        EXPECT_NEAR(half.z, c.half.z, 1e-3f) << c.name;
        app.RunFrames(2);
        const Vec3 end = c.read(child->GetTransform());
        EXPECT_NEAR(end.x, c.end.x, 1e-3f) << c.name;
        EXPECT_NEAR(end.y, c.end.y, 1e-3f) << c.name;
        EXPECT_NEAR(end.z, c.end.z, 1e-3f) << c.name;
        engine::DestroyImmediate(parent);
    }
}

TEST_F(TweenAppTest, TransformPunchAndShakeReturnToTheStart) {
    GameObject* icon = GameObject::Create("icon");
    auto& t = icon->GetTransform();
    t.SetLocal({3, 4, 1}, 15.0f, {2, 2, 2});
    // The three tweens change different properties of one transform, so they can run together
    // without overwriting each other.
    Tween rot = TransformTweens::PunchRotation(t, 30.0f, 0.6f, 10, 1.0f);
    Tween scale = TransformTweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f, 4, 1.0f);
    Tween shake = TransformTweens::ShakePosition(t, 0.75f, 0.5f, 10, 90.0f, true);
    // One frame is 0.25 s, in the middle of each tween. Without this check, tweens that never
    // moved anything would pass the rest.
    app.RunFrames(1);
    EXPECT_NE(t.LocalRotation(), 15.0f);
    EXPECT_NE(t.LocalPosition(), (Vec3{3, 4, 1}));
    // Four frames make 1 s, longer than each of the tweens. The values are compared exactly, since
    // any remainder would stay on the icon.
    app.RunFrames(3);
    EXPECT_EQ(t.LocalRotation(), 15.0f);
    EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(rot.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(t.LocalPosition(), (Vec3{3, 4, 1}));
}

// A graphic's fade changes only the alpha, is reached through the graphic's object, and ends quietly
// with the graphic.
TEST_F(TweenAppTest, GraphicFadeKeepsTheColourAndBelongsToTheGraphicsObject) {
    GameObject* mark = GameObject::Create("mark");
    auto* image = mark->AddComponent<engine::Image>();
    image->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    Tween fade = engine::GraphicTweens::Fade(*image, 0.0f, 1.0f).SetEase(Ease::Linear);
    app.RunFrames(2);
    EXPECT_TRUE(image->GetColor() == engine::Color(1.0f, 0.5f, 0.25f, 0.5f)) << "half way, the colour kept";
    // The fade was created from the image but is found through its game object. The result is the
    // number of tweens killed.
    EXPECT_EQ(Tweens::Kill(mark), 1) << "killed through the object, as the screens do";
    app.RunFrames(2);
    // Two more frames would have brought the alpha to 0, so 0.5 shows that the kill held.
    EXPECT_EQ(image->Alpha(), 0.5f);

    // The handle is reused for a new tween, which runs one frame so that it is under way when the
    // image goes.
    fade = engine::GraphicTweens::Fade(*image, 1.0f, 1.0f);
    app.RunFrames(1);
    engine::Destroy(image);
    app.RunFrames(4); // a step into the freed image would be caught by the sanitizers
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenAppTest, ADestroyedTargetEndsItsTweensQuietly) {
    GameObject* card = GameObject::Create("card");
    auto* flag = GameObject::Create("flag");
    int calls = 0;
    Tween move = TransformTweens::MoveLocal(card->GetTransform(), {10, 0, 0}, 1.0f)
                     .OnUpdate([&] { ++calls; })
                     .OnComplete([&] { ++calls; });
    engine::Sequence seq = engine::Sequence::Create(card);
    // The callback sits at 1 s, within the 1.75 s this test runs, so it would be counted if the
    // sequence played on without its target.
    seq.Append(TransformTweens::Scale(card->GetTransform(), 2.0f, 1.0f)).AppendCallback([&] { ++calls; });
    // A sequence whose own target lives on while one child's target goes.
    engine::Sequence mixed = engine::Sequence::Create(flag);
    mixed.Append(TransformTweens::Scale(card->GetTransform(), 3.0f, 1.0f))
        .Join(TransformTweens::MoveLocalX(flag->GetTransform(), 8.0f, 1.0f).SetEase(Ease::Linear));
    app.RunFrames(1);
    // OnUpdate has already counted the first frame, so the later comparison needs this number and
    // not 0.
    const int before = calls;
    engine::DestroyImmediate(card);
    // Six frames are 1.5 s, twice what is left of these 1 s tweens, so anything still alive would
    // have reached its end.
    app.RunFrames(6);
    EXPECT_EQ(calls, before) << "no callback after the target is gone";
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    // A child whose target is gone must not hold the sequence open: it still runs to its end with
    // the remaining child.
    EXPECT_FALSE(mixed.IsActive()) << "finished";
    EXPECT_EQ(flag->GetTransform().LocalPosition().x, 8.0f) << "the live child played on";
    EXPECT_FALSE(Tweens::IsTweening(card));
}

TEST_F(TweenAppTest, ADestroyedComponentEndsItsTweensWhileItsObjectLives) {
    // A minimal component with one field. The tween takes the component itself as its target, not
    // the object that carries it.
    class Gauge : public engine::Cloneable<Gauge> {
    public:
        float fill = 0.0f;
    };
    GameObject* bar = GameObject::Create("bar");
    Gauge* gauge = bar->AddComponent<Gauge>();
    // Raw pointers on purpose: a step after the component is freed would be caught by the sanitizers.
    Tween fill = Tween::To(
        gauge, [gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1.0f, 1.0f);
    app.RunFrames(1);
    engine::Destroy(gauge);
    app.RunFrames(4); // a setter into the freed component would crash under the sanitizers
    EXPECT_FALSE(fill.IsActive());
    // The object is still there, so it is the end of the component that stopped the tween.
    EXPECT_FALSE(bar->IsDestroyed());
}

TEST_F(TweenAppTest, TimeScaleZeroFreezesScaledTweensOnly) {
    Value scaled, real;
    // The returned handles are dropped. The runner plays a tween whether or not somebody keeps its
    // handle.
    scaled.To(10.0f, 1.0f).SetEase(Ease::Linear);
    real.To(10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    app.GetTime().SetTimeScale(0.0);
    // Two frames are 0.5 s of real time and no scaled time, so only the tween with SetUpdate(true)
    // moves.
    app.RunFrames(2);
    EXPECT_EQ(scaled.v, 0.0f);
    EXPECT_EQ(real.v, 5.0f);
    app.GetTime().SetTimeScale(2.0);
    // At scale 2 this frame adds 0.5 s of scaled time but 0.25 s of real time, which gives 5 and
    // 7.5.
    app.RunFrames(1);
    EXPECT_EQ(scaled.v, 5.0f);
    EXPECT_EQ(real.v, 7.5f);
}

TEST_F(TweenAppTest, KillAndCompleteByTargetReachOnlyThatTarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int aCompletes = 0, bCompletes = 0;
    TransformTweens::MoveLocalX(a->GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++aCompletes;
    });
    TransformTweens::Scale(a->GetTransform(), 2.0f, 1.0f).SetEase(Ease::Linear);
    Tween bMove =
        TransformTweens::MoveLocalX(b->GetTransform(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            ++bCompletes;
        });
    app.RunFrames(2);

    // Kill returns how many tweens it ended: the move and the scale of a, not the move of b.
    EXPECT_EQ(Tweens::Kill(a), 2);
    app.RunFrames(1);
    EXPECT_EQ(a->GetTransform().LocalPosition().x, 5.0f);
    // The scale stopped half way from 1 to 2. A plain kill neither jumps to the end nor fires
    // OnComplete.
    EXPECT_EQ(a->GetTransform().LocalScale().x, 1.5f);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_TRUE(bMove.IsPlaying());
    EXPECT_FALSE(Tweens::IsTweening(a));
    // The tweens can be looked up by the transform as well as by its game object.
    EXPECT_TRUE(Tweens::IsTweening(b->GetTransform()));

    EXPECT_EQ(Tweens::Complete(b), 1);
    EXPECT_EQ(b->GetTransform().LocalPosition().x, 10.0f);
    EXPECT_EQ(bCompletes, 1);
    // The completed tween no longer counts, so a second call finds nothing.
    EXPECT_EQ(Tweens::Complete(b), 0);

    TransformTweens::MoveLocalX(a->GetTransform(), 0.0f, 1.0f).OnComplete([&] { ++aCompletes; });
    // No frame has run since this tween was created. Killing with true still takes it from 5 to
    // its end value 0 and fires OnComplete.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_EQ(a->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(aCompletes, 1);
}

TEST_F(TweenAppTest, CompleteByTargetLeavesTweensStartedByOnCompleteRunning) {
    // A hand hint that starts its next round when the move ends.
    GameObject* hand = GameObject::Create("hand");
    int rounds = 0;
    // The lambda calls itself through this variable, which it holds by reference, so the variable
    // must outlive the tweens that carry the callback. A plain auto lambda could not name itself.
    std::function<void()> startRound = [&] {
        ++rounds;
        hand->GetTransform().SetLocalPosition({0, 0, 0});
        TransformTweens::MoveLocal(hand->GetTransform(), {5, 5, 0}, 1.0f).OnComplete([&] { startRound(); });
    };
    startRound();
    // Only the tween that existed at the call is completed and counted. Serving the ones started
    // on the way too would never end, because each completion starts the next round.
    EXPECT_EQ(Tweens::Complete(hand), 1);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(Tweens::IsTweening(hand));
    Tweens::Kill(hand);
    // Eight frames are twice the length of a move. The killed round fires no OnComplete, so no
    // third round begins.
    app.RunFrames(8);
    EXPECT_EQ(rounds, 2);
}

TEST_F(TweenAppTest, CallbacksMayKillAndStartTweensMidUpdate) {
    // In the runner's order: killer, victim, self, spawner.
    Value killer, victim, self, spawner, spawned;
    // Declared before the tweens because the callbacks hold them by reference: the killer's
    // callback is set up before the victim exists.
    Tween victimTween, selfTween;
    std::vector<Tween> started;
    killer.To(10.0f, 1.0f).OnUpdate([&] { victimTween.Kill(); });
    victimTween = victim.To(10.0f, 1.0f);
    selfTween = self.To(10.0f, 1.0f).OnUpdate([&] { selfTween.Kill(); });
    // Lasts exactly one frame, so its OnComplete runs inside the first update and adds tweens
    // while the runner is walking them.
    spawner.To(10.0f, 0.25f).OnComplete([&] {
        started.push_back(spawned.To(10.0f, 0.5f).SetEase(Ease::Linear));
        started.back().Complete(); // completing a tween from inside the update
        started.push_back(spawned.To(20.0f, 0.5f).SetEase(Ease::Linear));
    });
    app.RunFrames(1);
    EXPECT_EQ(victim.writes, 0) << "killed before its turn: no step";
    // The value is written before OnUpdate runs, so a tween that kills itself there has made one
    // write and makes no more.
    EXPECT_EQ(self.writes, 1);
    EXPECT_FALSE(selfTween.IsActive());
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(spawned.v, 10.0f);
    EXPECT_EQ(spawned.writes, 1) << "the second one starts with the next update";
    app.RunFrames(1);
    // The second tween reads its start on its own first step, after the completed one has left 10.
    // Half way to 20 is 15.
    EXPECT_EQ(spawned.v, 15.0f);
    EXPECT_EQ(self.writes, 1);

    // KillAll from a callback stops the rest of this update, the caller included.
    Value a, b;
    a.To(10.0f, 1.0f).OnUpdate([] { Tweens::KillAll(); });
    b.To(10.0f, 1.0f);
    app.RunFrames(1);
    // a is ahead of b in the update. Its value is written before its callback kills everything,
    // and b is not reached any more.
    EXPECT_EQ(a.writes, 1);
    EXPECT_EQ(b.writes, 0);
    // The killer and the second spawned tween were still running before this frame, so the count
    // covers them too.
    EXPECT_EQ(tweens.Runner().ActiveCount(), 0u);
}

TEST_F(TweenAppTest, CompleteFromItsOwnUpdateIsServedAfterTheStep) {
    Value v;
    int completes = 0;
    // Declared apart from the assignment below so that the callback can hold it by reference.
    Tween t;
    t = v.To(10.0f, 1.0f).SetLoops(-1).OnUpdate([&] { t.Complete(); }).OnComplete([&] { ++completes; });
    app.RunFrames(1);
    // Completing an endless restart loop ends it with the current round, so the value goes to 10
    // although only a quarter was played.
    EXPECT_EQ(v.v, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

// Does not use the fixture, whose tween system would last for the whole test. Here the system
// lives in an inner scope and the app outlives it.
TEST(TweenSystem, DrivesTweensOnlyWhileItExists) {
    engine::TestApp app(0.25);
    Value v;
    Tween t;
    {
        engine::TweenSystem tweens(app);
        t = v.To(10.0f, 1.0f).SetEase(Ease::Linear);
        app.RunFrames(2);
        EXPECT_EQ(v.v, 5.0f);
    }
    app.RunFrames(2); // the frame system went with it
    // Half a second more would have brought the value to 10. It keeps the 5 from the last frame in
    // which the system existed.
    EXPECT_EQ(v.v, 5.0f);
    EXPECT_FALSE(t.IsActive());
}

} // namespace
