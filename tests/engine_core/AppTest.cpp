// The frame loop: phase order, plug-in systems, time and the run driver.
#include "CoreTestSupport.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using namespace engine;
using namespace coretest;

// Checks the order of work inside a frame, the time each frame reports and the ways a run ends.
// Tests advance the loop through RunFrames, RunSeconds, Step or Run, and watch it through systems
// hooked to phases, Probe behaviours writing to a Journal, or a LogCapture. Objects are created
// after the App that runs them. The journal is shared, so it outlives an App and can still be read
// once its teardown hooks have run.
TEST(App, OneFrameRunsThePhasesInOrder) {
    TestApp app;
    auto journal = std::make_shared<Journal>();
    // Listed out of frame order on purpose: the expected sequence can then come only from the
    // phases, not from the order of registration.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::EndOfFrame, "EndOfFrame"},     {FramePhase::Render, "Render"},
        {FramePhase::AfterUpdate, "AfterUpdate"},   {FramePhase::AfterLateUpdate, "AfterLateUpdate"},
        {FramePhase::BeforeUpdate, "BeforeUpdate"},
    };
    for (const auto& [phase, name] : phases) {
        app.AddSystem(phase, 0, name,
                      [journal, name = std::string(name)](const Time&) { journal->Add(name); });
    }
    app.Scenes().Register("Next", [journal](Scene&) { journal->Add("scene built"); });
    Probe* probe = GameObject::Create("p")->AddComponent<Probe>(journal, "p");
    probe->StartRoutine([journal]() -> Routine {
        co_await NextFrame();
        journal->Add("routine");
    });
    // Both requests are made in the middle of the frame but take effect after EndOfFrame: the
    // probe finishes the frame, is disabled and destroyed, and then the new scene is built.
    probe->onLateUpdate = [&app](Probe& self) {
        Destroy(self.GetGameObject());
        app.Scenes().LoadScene("Next");
    };
    // Drops the hooks recorded while the probe was being created, so that the list below covers
    // exactly one frame.
    journal->Take();
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"BeforeUpdate", "p.Start", "p.Update", "routine", "AfterUpdate",
                                      "p.LateUpdate", "AfterLateUpdate", "Render", "EndOfFrame",
                                      "p.OnDisable", "p.OnDestroy", "scene built"}));
}

TEST(App, SystemsOrderAndChangeSafelyMidPhase) {
    TestApp app;
    Lines ran;
    // Declared before the systems because c captures them by reference; self gets its real id only
    // after c is registered, but before the first frame runs.
    SystemId late = 0, self = 0;
    app.AddSystem(FramePhase::AfterUpdate, 10, "b", [&](const Time&) { ran.push_back("b"); });
    late = app.AddSystem(FramePhase::AfterUpdate, 20, "late", [&](const Time&) { ran.push_back("late"); });
    app.AddSystem(FramePhase::AfterUpdate, -5, "first", [&](const Time&) { ran.push_back("first"); });
    // Shares order 10 with b and runs after it, since ties keep the order of registration. It
    // removes two systems that are still to come in this phase and adds one whose order, 0, has
    // already been passed.
    app.AddSystem(FramePhase::AfterUpdate, 10, "c", [&](const Time&) {
        ran.push_back("c");
        app.RemoveSystem(late);
        app.RemoveSystem(self);
        app.AddSystem(FramePhase::AfterUpdate, 0, "added", [&](const Time&) { ran.push_back("added"); });
    });
    self = app.AddSystem(FramePhase::AfterUpdate, 15, "self", [&](const Time&) { ran.push_back("self"); });
    app.RunFrames(1);
    // The removed systems, at 15 and 20, lose their turn in this very frame, while the added one
    // waits for the next.
    EXPECT_EQ(ran, (Lines{"first", "b", "c"}));
    ran.clear();
    app.RunFrames(1);
    // The second frame sorts the newcomer in by its order: first at -5, added at 0, then b and c
    // at 10.
    EXPECT_EQ(ran.front(), "first");
    EXPECT_EQ(ran[1], "added");
    // An id that has already been removed gives false.
    EXPECT_FALSE(app.RemoveSystem(late));
}

TEST(App, AFailingSystemIsLoggedAndOthersRun) {
    TestApp app;
    int after = 0;
    app.AddSystem(FramePhase::Render, 0, "renderer",
                  [](const Time&) { throw std::runtime_error("no texture"); });
    app.AddSystem(FramePhase::Render, 1, "counter", [&](const Time&) { ++after; });
    LogCapture log(LogLevel::Error);
    app.RunFrames(2);
    EXPECT_EQ(after, 2);
    // One line per frame: a system that throws stays registered and is tried again in the next
    // frame.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Contains("frame system \"renderer\" failed: no texture"));
}

TEST(App, TimeClampsScalesAndRejectsBadInput) {
    TestApp app;
    Time& time = app.GetTime();
    struct Case {
        // real is the frame length passed to Step, scale the time scale set before it; delta and
        // unscaled are the values expected back.
        double real, scale, delta, unscaled;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.02, 1.0, 0.02, 0.02}, {0.02, 0.5, 0.01, 0.02},
        {0.02, 0.0, 0.0, 0.02},  {5.0, 1.0, 1.0 / 3, 1.0 / 3}, // a stall is clamped
        {-1.0, 1.0, 0.0, 0.0},   {nan, 1.0, 0.0, 0.0},
    };
    double scaledSum = 0, unscaledSum = 0;
    for (const Case& c : cases) {
        time.SetTimeScale(c.scale);
        app.Step(c.real);
        EXPECT_DOUBLE_EQ(time.DeltaTime(), c.delta) << c.real << " x " << c.scale;
        EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), c.unscaled) << c.real;
        // Summed in the same order as the frames, giving 0.02 + 0.01 + 1/3 scaled and 3 x 0.02 +
        // 1/3 unscaled; the negative and NaN frames add nothing.
        scaledSum += c.delta;
        unscaledSum += c.unscaled;
    }
    EXPECT_DOUBLE_EQ(time.ScaledTime(), scaledSum);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), unscaledSum);
    // Frames with a bad length still count as frames, they just last zero seconds.
    EXPECT_EQ(time.FrameCount(), 6);

    // Each refused call logs one line and keeps the previous value: the scale of 1.0 from the last
    // case and the limit of 1/3 second. Zero is a valid time scale, as the third case shows, but
    // not a valid maximum.
    LogCapture log;
    time.SetTimeScale(-1.0);
    time.SetTimeScale(nan);
    time.SetMaximumDeltaTime(0.0);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(time.TimeScale(), 1.0);
    EXPECT_DOUBLE_EQ(time.MaximumDeltaTime(), 1.0 / 3);
}

TEST(App, FixedClockFollowsTheFrames) {
    TestApp app;
    EXPECT_EQ(app.GetFixedClock().NowLocal().ToString(), "2026-03-01T09:30:00");
    app.GetTime().SetTimeScale(0.0); // the device clock ignores the game's time scale
    // 60 seconds at 60 frames each make 3600 frames, and the clock has to land on the full minute
    // without drift.
    app.RunSeconds(60);
    EXPECT_EQ(app.GetTime().FrameCount(), 3600);
    EXPECT_EQ(app.GetFixedClock().NowLocal().ToString(), "2026-03-01T09:31:00");
}

TEST(App, StepInsideAFrameIsRefused) {
    TestApp app;
    // Were the inner Step carried out, it would run BeforeUpdate and so this system again, without
    // end. It is refused with an error and the outer frame completes, so the count stays at 1.
    app.AddSystem(FramePhase::BeforeUpdate, 0, "nested", [&](const Time&) { app.Step(1.0); });
    LogCapture log(LogLevel::Error);
    app.RunFrames(1);
    EXPECT_EQ(app.GetTime().FrameCount(), 1);
    EXPECT_EQ(log.lines, (Lines{"App::Step called from inside a frame; ignored"}));
}

TEST(App, RunStopsAfterFramesOrOnQuitAndSendsQuitOnce) {
    auto journal = std::make_shared<Journal>();
    {
        App app;
        GameObject::Create("svc")->AddComponent<Probe>(journal, "svc");
        RunOptions options;
        options.maxFrames = 5;
        EXPECT_EQ(app.Run(options), 0);
        EXPECT_EQ(app.GetTime().FrameCount(), 5);
        // With default options a frame lasts a fixed 1/60 second whatever the real time: five
        // frames give about 0.083 seconds.
        EXPECT_NEAR(app.GetTime().UnscaledTime(), 5.0 / 60, 1e-9);
        // Run has already told the behaviours about the quit, so this second notice must not reach
        // them.
        app.NotifyQuit();
    }
    // Taken after the block, so that the hooks run by the App's destructor are included.
    const Lines lines = journal->Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "svc.Quit"), 1);
    EXPECT_EQ(lines.back(), "svc.OnDestroy") << "the App tears the scenes down when it goes";

    App app;
    Probe* quitter = GameObject::Create("quitter")->AddComponent<Probe>(journal, "q");
    // The count is already 3 during the third frame's Update, and the request lets no fourth frame
    // begin.
    quitter->onUpdate = [&](Probe&) {
        if (app.GetTime().FrameCount() == 3) app.RequestQuit();
    };
    quitter->SetEnabled(true);
    EXPECT_EQ(app.Run(RunOptions{}), 0);
    EXPECT_EQ(app.GetTime().FrameCount(), 3);
}

TEST(App, FocusReachesActiveBehaviours) {
    TestApp app;
    auto journal = std::make_shared<Journal>();
    GameObject::Create("a")->AddComponent<Probe>(journal, "a");
    GameObject* hidden = GameObject::Create("b");
    hidden->AddComponent<Probe>(journal, "b");
    hidden->SetActive(false);
    // Clears the hooks from creating both objects and hiding b; afterwards the inactive b must
    // record neither Blur nor Focus.
    journal->Take();
    app.NotifyFocus(false);
    app.NotifyFocus(true);
    EXPECT_EQ(journal->Take(), (Lines{"a.Blur", "a.Focus"}));
}

TEST(App, CurrentFollowsTheInnermostApp) {
    EXPECT_EQ(App::Current(), nullptr);
    {
        TestApp outer;
        EXPECT_EQ(App::Current(), &outer);
        {
            TestApp inner;
            EXPECT_EQ(App::Current(), &inner);
        }
        // Destroying the inner App brings back the one that was current before it, not null.
        EXPECT_EQ(App::Current(), &outer);
    }
    EXPECT_EQ(App::Current(), nullptr);
}

// Windowed, a frame that changed nothing is followed by a wait for input at the idle rate instead of
// the next frame at the target rate; game time still follows the wall clock, frame by frame.
TEST(App, IdleFramesWaitForInputWhileGameTimeKeepsTheWallClock) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "every frame drawn" : "nothing drawn");
        App app;
        app.SetTargetFrameRate(120);
        std::vector<double> waits;
        // Stands in for waiting on input that never comes: it sleeps the full time asked for, so
        // the wall clock really advances.
        app.SetIdleWait([&waits](double seconds) {
            waits.push_back(seconds);
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        });
        app.AddSystem(FramePhase::Render, 0, "renderer",
                      [&app, drawn](const Time&) { app.NoteFrameDrawn(drawn); });
        RunOptions run;
        // Frame lengths are now measured from the wall clock instead of being a fixed 1/60 second.
        run.fixedStep = false;
        run.maxFrames = 10;
        const auto start = std::chrono::steady_clock::now();
        app.Run(run);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double frame = drawn ? 1.0 / 120 : 1.0 / App::kIdleFrameRate;
        if (drawn) {
            EXPECT_TRUE(waits.empty()) << "frames that draw are paced by the target rate alone";
        } else {
            // One wait per frame, the last included. Each may be shorter than the idle interval
            // but not longer; 1e-6 allows for rounding.
            ASSERT_EQ(waits.size(), 10u);
            for (double w : waits)
                EXPECT_LE(w, frame + 1e-6);
        }
        // Ten frames, nine of them measured: the sum of their real lengths, as the wall clock saw it.
        EXPECT_GE(wall, 9 * frame);
        // One frame's length is taken off because ten frames have only nine gaps between their
        // starts. The tolerance of half a frame plus 20 ms absorbs late wake-ups from sleep; at
        // 120 frames a second that is about 24 ms on an expected 75.
        EXPECT_NEAR(app.GetTime().UnscaledTime(), wall - frame, frame * 0.5 + 0.02);
        EXPECT_DOUBLE_EQ(app.GetTime().ScaledTime(), app.GetTime().UnscaledTime());
    }
}
