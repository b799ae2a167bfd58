// Routines: when they resume, how they wait, and how they end.
#include "CoreTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TestApp.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using namespace coretest;

namespace {

// Counts how many frames were freed: one lives in every routine body below.
struct FrameTracker {
    int* freed;
    explicit FrameTracker(int* f) : freed(f) {}
    FrameTracker(const FrameTracker&) = delete;
    ~FrameTracker() { ++*freed; }
};

// The arguments are copied into the coroutine frame, so they outlive this call, but the bool
// behind the pointer belongs to the caller and must live until the routine ends.
Routine SetAfterScaled(double seconds, bool* done) {
    co_await WaitForSeconds(seconds);
    *done = true;
}

Routine SetAfterReal(double seconds, bool* done) {
    co_await WaitForSecondsRealtime(seconds);
    *done = true;
}

// The count rises before the first wait, so StartRoutine itself adds one and each resumed frame
// adds one more: after 2 frames the count is 3. The loop has no exit, so the tracker is destroyed
// only when somebody else ends the routine.
Routine CountFrames(int* count, int* freed) {
    FrameTracker tracker(freed);
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

// The name is taken by value because the body reads it again after the waits, when a caller's
// temporary string would be gone. With frames at 0 both lines would be written without any wait.
Routine Logged(Journal* journal, std::string name, int frames) {
    journal->Add(name + " begins");
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    journal->Add(name + " ends");
}

Routine Outer(Journal* journal, int* freed) {
    FrameTracker tracker(freed);
    journal->Add("outer begins");
    // The inner routine takes two next-frame waits. Outer goes on in the same step in which it
    // ends, with no extra frame for the hand-over.
    co_await Logged(journal, "inner", 2);
    journal->Add("outer after inner");
    co_await NextFrame();
    journal->Add("outer ends");
}

// Base members are built before this initializer runs, so the journal is ready when the Probe
// takes it. Each test gets its own host, whose hooks appear in the journal as "host.Update" and so
// on.
struct RoutineTest : CoreTest {
    Probe* host = GameObject::Create("Host")->AddComponent<Probe>(journal, "host");
};

} // namespace

TEST_F(RoutineTest, ScaledWaitsHoldWhileTimeScaleIsZeroRealWaitsDoNot) {
    bool scaled = false, real = false;
    host->StartRoutine(SetAfterScaled(0.5, &scaled));
    host->StartRoutine(SetAfterReal(0.5, &real));
    // The scale changes after both waits have begun, so the test also shows that a scaled wait
    // follows the scale frame by frame instead of fixing its end time at the start.
    app.GetTime().SetTimeScale(0.0);
    app.RunFrames(29);
    EXPECT_FALSE(real);
    app.RunFrames(1); // 30 frames of 1/60 s: exactly half a second
    EXPECT_TRUE(real);
    app.RunSeconds(10);
    EXPECT_FALSE(scaled) << "never finishes while paused";

    // At scale 0.5 a frame of 1/60 s adds 1/120 s, so the half second needs 60 frames: 59 are too
    // few and the next one ends the wait. The paused frames before this added nothing.
    app.GetTime().SetTimeScale(0.5);
    app.RunFrames(59);
    EXPECT_FALSE(scaled);
    app.RunFrames(1);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, RunsAtOnceThenResumesBetweenUpdateAndLateUpdate) {
    // One frame first lets the host's Start pass, and Take empties the journal, so the lists below
    // hold only the hooks that repeat each frame.
    app.RunFrames(1);
    journal->Take();
    host->StartRoutine(Logged(journal.get(), "r", 1));
    EXPECT_EQ(journal->Take(), (Lines{"r begins"}));
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"host.Update", "r ends", "host.LateUpdate"}));

    // Started from Update: the next-frame wait ends on the next frame, not later in this one.
    host->onUpdate = [this](Probe& self) {
        // The hook clears itself so that a single routine is started; otherwise the later frame
        // would log "u begins" again.
        self.onUpdate = nullptr;
        self.StartRoutine(Logged(journal.get(), "u", 1));
    };
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"host.Update", "u begins", "host.LateUpdate"}));
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"host.Update", "u ends", "host.LateUpdate"}));
}

TEST_F(RoutineTest, WaitUntilTestsEachFrameAndSkipsWhenAlreadyTrue) {
    bool open = true;
    int passed = 0;
    // The lambda captures by reference, so both locals must stay alive while the routine can still
    // run.
    host->StartRoutine([&]() -> Routine {
        co_await WaitUntil([&] { return open; }); // already true: no suspension
        ++passed;
        // Closing the gate before the second wait makes its first test fail, so the routine
        // suspends here and StartRoutine returns with one step passed.
        open = false;
        co_await WaitUntil([&] { return open; });
        ++passed;
        co_await WaitWhile([&] { return open; });
        ++passed;
    });
    EXPECT_EQ(passed, 1);
    app.RunFrames(3);
    EXPECT_EQ(passed, 1);
    open = true;
    // The second wait passes in this frame, but the WaitWhile after it finds the gate still open
    // and suspends at once. That is why the count rises by one and not by two.
    app.RunFrames(1);
    EXPECT_EQ(passed, 2);
    open = false;
    app.RunFrames(1);
    EXPECT_EQ(passed, 3);
}

TEST_F(RoutineTest, StopOneStopAllAndHandles) {
    int a = 0, b = 0, c = 0, freed = 0;
    RoutineHandle ha = host->StartRoutine(CountFrames(&a, &freed));
    RoutineHandle hb = host->StartRoutine(CountFrames(&b, &freed));
    RoutineHandle hc = host->StartRoutine(CountFrames(&c, &freed));
    app.RunFrames(2);
    EXPECT_EQ(host->RunningRoutineCount(), 3u);

    // Stopping one routine destroys its frame inside the call, so the tracker has already counted
    // when StopRoutine returns.
    host->StopRoutine(hb);
    EXPECT_EQ(freed, 1) << "the frame goes at once";
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_TRUE(ha.IsRunning());
    app.RunFrames(2);
    // Routine a has its start plus 2 and 2 frames, which makes 5. Routine b was stopped after its
    // start and 2 frames, so it stays at 3.
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 3);

    // A handle from another host does not stop anything here.
    Probe* other = GameObject::Create("Other")->AddComponent<Probe>(journal, "other");
    other->StopRoutine(ha);
    EXPECT_TRUE(ha.IsRunning());

    host->StopAllRoutines();
    EXPECT_EQ(freed, 3);
    // A handle converts to false once its routine has ended, so it can be kept and tested after
    // the stop.
    EXPECT_FALSE(ha || hc);
    app.RunFrames(2);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyedHostStopsItsRoutinesAndFreesThem) {
    int count = 0, freed = 0;
    RoutineHandle handle = host->StartRoutine(CountFrames(&count, &freed));
    app.RunFrames(1);
    // Destroy is deferred: the host still exists when the next frame begins, but its routines are
    // no longer stepped. The count therefore stays at 2, one from the start and one from the first
    // frame.
    Destroy(host->GetGameObject());
    app.RunFrames(1); // pending destruction: no further step, then the teardown frees the frame
    EXPECT_EQ(count, 2);
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(handle.IsRunning());
    app.RunFrames(3);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisablingDoesNot) {
    int count = 0, freed = 0;
    host->StartRoutine(CountFrames(&count, &freed));
    // Disabling the component leaves the routine running, so the count reaches 1 + 2 = 3.
    // Deactivating the object ends it for good, and activating the object again does not bring it
    // back.
    host->SetEnabled(false);
    app.RunFrames(2);
    EXPECT_EQ(count, 3);
    host->GetGameObject()->SetActive(false);
    EXPECT_EQ(freed, 1);
    host->GetGameObject()->SetActive(true);
    app.RunFrames(2);
    EXPECT_EQ(count, 3);

    GameObject* parent = GameObject::Create("Parent");
    host->GetGameObject()->SetParent(parent);
    // The host's own active flag is still set here. The start is refused because an ancestor is
    // inactive.
    parent->SetActive(false);
    LogCapture log;
    // Calling CountFrames only creates the frame. The body would raise the count on its first
    // step, so an unchanged count proves that the refusal comes before that step.
    EXPECT_FALSE(host->StartRoutine(CountFrames(&count, &freed)).IsRunning());
    EXPECT_EQ(count, 3) << "a refused routine never runs (its frame is freed; the leak check sees it)";
    EXPECT_EQ(log.lines, (Lines{"cannot start a routine on \"Host\": the object is inactive or destroyed"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAStep) {
    int freed = 0;
    // Drops the lines logged while the host was created, so the next Take shows only what
    // StartRoutine ran at once.
    journal->Take();
    host->StartRoutine(Outer(journal.get(), &freed));
    EXPECT_EQ(journal->Take(), (Lines{"outer begins", "inner begins"}));
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(),
              (Lines{"host.Start", "host.Update", "host.LateUpdate"})); // inner: first of 2 frames
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"host.Update", "inner ends", "outer after inner", "host.LateUpdate"}));
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"host.Update", "outer ends", "host.LateUpdate"}));
    EXPECT_EQ(freed, 1);

    // Stopping while the inner one waits frees both frames.
    RoutineHandle h = host->StartRoutine(Outer(journal.get(), &freed));
    app.RunFrames(1);
    h.Stop();
    EXPECT_EQ(freed, 2);
    app.RunFrames(3);
    // The "begins" lines and the host's hooks are still expected here. Only a line with "ends"
    // would show that a stopped routine had gone on.
    for (const auto& line : journal->Take())
        EXPECT_EQ(line.find("ends"), std::string::npos) << line;
}

TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheFrame) {
    auto counter = std::make_shared<int>(0);
    std::string label = "tick";
    host->StartRoutine([counter, label, this]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++*counter;
            journal->Add(label);
        }
    });
    label = "changed";
    // One owner is the local variable and the other is the lambda's copy, which has to stay alive
    // because the coroutine body reads its captures through the lambda object.
    EXPECT_EQ(counter.use_count(), 2);
    app.RunFrames(5);
    EXPECT_EQ(*counter, 3);
    EXPECT_EQ(counter.use_count(), 1) << "the lambda is released with the finished routine";
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostEndsSafely) {
    int freed = 0;
    host->StartRoutine([this, &freed]() -> Routine {
        FrameTracker tracker(&freed);
        co_await NextFrame();
        // The routine is running while its host goes, so its frame cannot be freed yet. The host
        // pointer must not be used after this line.
        DestroyImmediate(host->GetGameObject());
        journal->Add("after destroy"); // runs on to the next wait, then the frame is freed
        co_await NextFrame();
        journal->Add("never");
    });
    app.RunFrames(3);
    // Take empties the journal, so the lines are kept once and searched twice.
    const Lines lines = journal->Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "after destroy"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "never"), lines.end());
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    LogCapture log(LogLevel::Error);
    RoutineHandle h = host->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad row");
    });
    // The condition is tested inside StartRoutine, and its exception travels from the inner
    // routine through the outer co_await. It is logged once and before "bad row", although the
    // other routine was started first.
    RoutineHandle nested = host->StartRoutine([]() -> Routine {
        co_await
            []() -> Routine { co_await WaitUntil([]() -> bool { throw std::runtime_error("bad test"); }); }();
    });
    EXPECT_TRUE(h.IsRunning());
    EXPECT_FALSE(nested.IsRunning()) << "the condition fails on its first test";
    app.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log.lines,
              (Lines{"routine on \"Host\" failed: bad test", "routine on \"Host\" failed: bad row"}));
}
