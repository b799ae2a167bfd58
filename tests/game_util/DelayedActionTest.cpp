/*
 * Checks that delayed actions and restartable routines run, stop and end when they should. Each
 * test drives a `TestApp` frame by frame, so elapsed time depends on the frames run and not on the
 * wall clock. The actions only set flags or counters in the test's locals, which are read between
 * frames.
 */
#include "game/util/IEnumeratorItem.h"
#include "game/util/ToolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"

#include <gtest/gtest.h>

namespace seatwise {
namespace {

TEST(DelayedActionTest, ScaledAndRealTime) {
    engine::TestApp app(0.1);
    bool scaled = false, real = false, next = false;
    ToolManager::DoAction(0.5f, [&] { scaled = true; });
    ToolManager::DoActionRealtime(0.5f, [&] { real = true; });
    ToolManager::DoAction([&] { next = true; });
    ToolManager::DoAction(0.1f, nullptr); // skipped
    ASSERT_NE(ToolManager::inst(), nullptr);
    EXPECT_EQ(ToolManager::inst()->GetGameObject()->Name(), "ToolManager");
    // The null action starts no routine, and no frame has run yet, so the action without a delay
    // is still waiting too: 3 in all.
    EXPECT_EQ(ToolManager::inst()->RunningRoutineCount(), 3u);

    app.GetTime().SetTimeScale(0);
    app.RunFrames(1);
    EXPECT_TRUE(next);
    app.RunFrames(5);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled); // game time stands still
    app.GetTime().SetTimeScale(1);
    // Time at scale 0 added nothing to the scaled delay, so it needs its full 0.5 from here; six
    // frames of 0.1 give 0.6.
    app.RunFrames(6);
    EXPECT_TRUE(scaled);
}

TEST(DelayedActionTest, ActionsSurviveSceneLoads) {
    engine::TestApp app(0.1);
    app.Scenes().Register("Other", [](engine::Scene&) {});
    bool ran = false;
    ToolManager::DoAction(0.3f, [&] { ran = true; });
    app.Scenes().LoadScene("Other");
    app.RunFrames(5);
    EXPECT_TRUE(ran);
}

class Host : public engine::Cloneable<Host> {};

TEST(IEnumeratorItemTest, KeepsOneRoutineAndForgetsADestroyedHost) {
    engine::TestApp app(0.1);
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    IEnumeratorItem item(host);
    int a = 0, b = 0;
    item.Start([&]() -> engine::Routine {
        for (;;) {
            ++a;
            co_await engine::NextFrame{};
        }
    });
    item.Start([&]() -> engine::Routine {
        for (;;) {
            ++b;
            co_await engine::NextFrame{};
        }
    });
    app.RunFrames(3);
    // No frame ran between the two calls, so the one increment shows that `Start` runs a routine
    // up to its first `co_await` at once.
    EXPECT_EQ(a, 1); // the first was stopped by the second Start
    EXPECT_EQ(host->RunningRoutineCount(), 1u);
    engine::Destroy(host->GetGameObject());
    app.RunFrames(1);
    item.Stop(); // host gone: nothing to do, no crash
    item.Start([&]() -> engine::Routine { co_return; });
    EXPECT_FALSE(item.IsRunning());
}

} // namespace
} // namespace seatwise
