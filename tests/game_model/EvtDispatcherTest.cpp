/*
 * Pins down the rules of the static event dispatcher: calling order, listener identity, changes
 * made during a dispatch, failing listeners and lifetimes. Recorders append their names to one
 * shared list, so comparing that list shows both who was called and in what order. Listeners run
 * from the newest to the oldest, which is why expected names read backwards from the order of
 * adding. Since the dispatcher and the log outlive a test, the fixture empties the listeners
 * before and after each one and resets the log counts before.
 */
#include "game/startup/EvtDispatcher.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace seatwise {
namespace {

// Records the order of calls; each instance is one listener target.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(const EvtArgs&) { log->push_back(name); }
    // A second method on the same target, for cases where two listeners differ in the method
    // alone.
    void Other(const EvtArgs&) { log->push_back(name + "-other"); }
};

class EvtDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also done before the test, as listeners left by earlier code in the process would
        // disturb the order and the counts.
        EvtDispatcher::RemoveAllListener();
        engine::Log::ResetCounts();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
    }
    void TearDown() override { EvtDispatcher::RemoveAllListener(); }

    std::vector<std::string> calls;
    Recorder a{&calls, "A"}, b{&calls, "B"}, c{&calls, "C"};
};

TEST_F(EvtDispatcherTest, RunsNewestFirstAndPassesArguments) {
    EvtDispatcher::AddListener(Events::OnPersonSit, EvtListener::Bind(&a, &Recorder::OnEvent));
    EvtDispatcher::AddListener(Events::OnPersonSit, EvtListener::Bind(&b, &Recorder::OnEvent));
    EvtDispatcher::Trigger(Events::OnPersonSit);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));

    int seen = 0;
    EvtDispatcher::AddListener(
        Events::OnCurrencyChange,
        EvtListener::Callable(&seen, [&](const EvtArgs& args) { seen = std::any_cast<int>(args.at(1)); }));
    // The arguments arrive in the order given and keep their types: index 1 is an int, as the cast
    // in the listener demands.
    EvtDispatcher::Trigger(Events::OnCurrencyChange, {std::any(0), std::any(-5)});
    EXPECT_EQ(seen, -5);
}

TEST_F(EvtDispatcherTest, IdentityIsSameMethodOnSameObject) {
    // Two listeners built separately are equal if target and method match, so callers can remove
    // one without having kept it.
    EXPECT_TRUE(EvtListener::Bind(&a, &Recorder::OnEvent) == EvtListener::Bind(&a, &Recorder::OnEvent));
    EXPECT_FALSE(EvtListener::Bind(&a, &Recorder::OnEvent) == EvtListener::Bind(&b, &Recorder::OnEvent));
    EXPECT_FALSE(EvtListener::Bind(&a, &Recorder::OnEvent) == EvtListener::Bind(&a, &Recorder::Other));

    // Added twice: called twice; one removal takes both copies and leaves the other method.
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener::Bind(&a, &Recorder::OnEvent));
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener::Bind(&a, &Recorder::Other));
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener::Bind(&a, &Recorder::OnEvent));
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A-other", "A"}));

    calls.clear();
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtListener::Bind(&a, &Recorder::OnEvent));
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"A-other"}));
}

TEST_F(EvtDispatcherTest, ChangesDuringDispatchFollowTheLiveList) {
    // C removes itself, then adds B: A (added before C) still runs, B waits for the next dispatch.
    EvtDispatcher::AddListener(Events::OnNewDay, EvtListener::Bind(&a, &Recorder::OnEvent));
    // Only its address matters: it is the identity by which the callable is found again.
    auto self = std::make_shared<int>(0);
    EvtListener selfRemoving = EvtListener::Callable(self.get(), [&](const EvtArgs&) {
        calls.push_back("C");
        // Callables are matched by target, not by body, so this empty lambda removes the running
        // one. That one goes on using its captures afterwards and must stay alive until it
        // returns.
        EvtDispatcher::RemoveListener(Events::OnNewDay,
                                      EvtListener::Callable(self.get(), [](const EvtArgs&) {}));
        EvtDispatcher::AddListener(Events::OnNewDay, EvtListener::Bind(&b, &Recorder::OnEvent));
    });
    EvtDispatcher::AddListener(Events::OnNewDay, selfRemoving);
    EvtDispatcher::Trigger(Events::OnNewDay);
    // The list goes from A, C to A and then to A, B. The walk, heading for older entries, goes on
    // to A and does not turn back for B.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "A"}));

    calls.clear();
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EvtDispatcherTest, ListenerThatDropsTheWholeListEndsTheDispatch) {
    EvtDispatcher::AddListener(Events::OnRevive, EvtListener::Bind(&a, &Recorder::OnEvent));
    // Added last, so it runs first, and the older recorder would be next if the dispatch went on.
    EvtDispatcher::AddListener(Events::OnRevive, EvtListener::Callable(&calls, [](const EvtArgs&) {
                                   EvtDispatcher::RemoveListener(Events::OnRevive);
                               }));
    EvtDispatcher::Trigger(Events::OnRevive);
    EXPECT_TRUE(calls.empty());
    // Removing by event alone forgets the event itself, not just its listeners.
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnRevive));
}

TEST_F(EvtDispatcherTest, FailuresAndNullsAreLoggedAndSkipped) {
    std::vector<std::string> errors;
    // The observer refers to a local list, so it is taken off again right after the trigger.
    engine::Log::SetObserver([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    EvtDispatcher::AddListener(Events::OnNewLevel, EvtListener::Bind(&a, &Recorder::OnEvent));
    EvtDispatcher::AddListener(Events::OnNewLevel, EvtListener());
    EvtDispatcher::AddListener(Events::OnNewLevel, EvtListener::Callable(&errors, [](const EvtArgs&) {
                                   throw std::runtime_error("boom");
                               }));
    EvtDispatcher::Trigger(Events::OnNewLevel);
    engine::Log::SetObserver(nullptr);

    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    // Newest first: the throwing listener is logged with event name and message, then the null
    // one, and the recorder added first still gets its call.
    EXPECT_EQ(errors, (std::vector<std::string>{"Event is Trigger:OnNewLevel:boom", "evt is NULL!!"}));
}

TEST_F(EvtDispatcherTest, ListenerOfADestroyedObjectIsNeverCalled) {
    auto life = std::make_unique<ListenerLife>();
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener::Bind(&a, &Recorder::OnEvent, *life));
    EvtDispatcher::Trigger(Events::OnTimeChange);
    // Only the life ends here and the recorder itself still exists, so it is the life that stops
    // the second call.
    life.reset();
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    // The dead entry no longer counts once the second trigger is over.
    EXPECT_EQ(EvtDispatcher::ListenerCount(Events::OnTimeChange), 0u);
}

TEST_F(EvtDispatcherTest, AnEndedOrCopiedLifeKeepsOnlyItsOwnListeners) {
    ListenerLife original;
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener::Bind(&a, &Recorder::OnEvent, original));
    ListenerLife copy = original; // a cloned owner: its own life, not the original's
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener::Bind(&b, &Recorder::OnEvent, copy));
    // Ending affects what was bound to this life so far. The life can be used again at once, as
    // the next listener shows.
    original.End(); // the original stops listening (a closed panel)
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener::Bind(&c, &Recorder::OnEvent, original));
    EvtDispatcher::Trigger(Events::OnTimeChange);
    // A ended with the original, B hangs on the copy and is untouched, and C was bound after the
    // end. Newest first gives C, then B.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));
}

TEST_F(EvtDispatcherTest, HasEventAndUnsubscribedTriggers) {
    EvtDispatcher::Trigger(Events::OnBoxChange);
    // An event nobody listens to is normal and must log neither an error nor a warning.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error) + engine::Log::Count(engine::LogLevel::Warning),
              0u);
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnBoxChange));

    EvtDispatcher::AddListener(Events::OnBoxChange, EvtListener::Bind(&a, &Recorder::OnEvent));
    EvtDispatcher::RemoveListener(Events::OnBoxChange, EvtListener::Bind(&a, &Recorder::OnEvent));
    // Taking off the last listener one by one leaves the event known with an empty list. Only
    // removal of the whole event makes this false.
    EXPECT_TRUE(EvtDispatcher::HasEvent(Events::OnBoxChange));
    EvtDispatcher::RemoveListener(Events::OnBoxChange,
                                  EvtListener::Bind(&b, &Recorder::OnEvent)); // never added
    EvtDispatcher::RemoveListener(Events::OnBoxChange);
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnBoxChange));
}

} // namespace
} // namespace seatwise
