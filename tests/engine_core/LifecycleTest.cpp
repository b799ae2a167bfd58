// Hook order, and changes to the tree made from inside hooks.
#include "CoreTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using namespace coretest;

using LifecycleTest = CoreTest;

// Awake and OnEnable run inside AddComponent, while Start waits for the next frame and comes just
// before the first Update. Later frames do not repeat it.
TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
    Probe* a = Make("a");
    EXPECT_EQ(journal->Take(), (Lines{"a.Awake", "a.OnEnable"}));
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"a.Update", "a.LateUpdate"}));

    // The frame run while the object is inactive records nothing. OnEnable then fires inside
    // SetActive without needing a frame, and Start is not run again.
    a->GetGameObject()->SetActive(false);
    app.RunFrames(1);
    a->GetGameObject()->SetActive(true);
    EXPECT_EQ(journal->Take(), (Lines{"a.OnDisable", "a.OnEnable"}));

    // Switching off only the component gives the same pair of hooks as switching off its whole
    // object.
    a->SetEnabled(false);
    app.RunFrames(1);
    a->SetEnabled(true);
    EXPECT_EQ(journal->Take(), (Lines{"a.OnDisable", "a.OnEnable"}));

    // Destroy only queues the request: no hook runs until the end of the next frame, so the
    // journal is still empty here.
    Destroy(a->GetGameObject());
    EXPECT_TRUE(journal->lines.empty());
    app.RunFrames(1); // no Update once destroyed, then the end-of-frame teardown
    EXPECT_EQ(journal->Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    app.RunFrames(1);
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedButStartsOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Probe* a = Make("a", parent);
    EXPECT_EQ(journal->Take(), (Lines{"a.Awake"})); // created even while inactive (singletons set Inst here)
    app.RunFrames(2);
    EXPECT_TRUE(journal->lines.empty());

    // The child's own state was never touched; activating the parent is enough to enable it, and
    // its delayed Start follows in the next frame.
    parent->SetActive(true);
    EXPECT_EQ(journal->Take(), (Lines{"a.OnEnable"}));
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));

    // A disabled behaviour on an active object waits for Start in the same way, and Start runs once.
    a->SetEnabled(false);
    Probe* b = Make("b");
    b->SetEnabled(false);
    // Discards the lines of a's disabling and of b's creation and disabling. At this point "a" has
    // already started and "b" has not.
    journal->Take();
    app.RunFrames(1);
    EXPECT_TRUE(journal->lines.empty());
    // OnEnable follows the order of these two calls, but the updates still visit "a" before "b".
    // Only "b" gets a Start, since a's ran earlier.
    b->SetEnabled(true);
    a->SetEnabled(true);
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"b.OnEnable", "a.OnEnable", "b.Start", "a.Update", "b.Update",
                                      "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedInAHookStartOnTheNextFrame) {
    Probe* a = Make("a");
    app.RunFrames(1);
    journal->Take();
    a->onUpdate = [&](Probe& self) {
        // Clears the script so that later frames do not create another "b".
        self.onUpdate = nullptr;
        Make("b");
    };
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    // Pending Starts run before any Update of the frame, so b.Start comes ahead of a.Update even
    // though "a" is older.
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    // Created from Start: the newcomer's own Start waits a frame too.
    Probe* c = Make("c");
    // "d" is created while Starts are being run, yet it gets neither Start, Update nor LateUpdate
    // in that frame, only Awake and OnEnable.
    c->onStart = [&](Probe&) { Make("d"); };
    journal->Take();
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"c.Start", "d.Awake", "d.OnEnable", "a.Update", "b.Update", "c.Update",
                                      "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyInAHookStopsUpdatesAtOnceAndTearsDownAtFrameEnd) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* c = Make("c");
    app.RunFrames(1);
    journal->Take();
    // A weak handle shows when the object really goes: it still resolves inside the hook after
    // Destroy, and is empty once the frame has ended.
    Ref<Probe> refB(b);
    a->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        Destroy(b->GetGameObject());
        Destroy(c); // the component only
        EXPECT_TRUE(refB) << "still there for the rest of the frame";
    };
    app.RunFrames(1);
    // Neither "b" nor "c" gets an Update or LateUpdate after the request. The single component is
    // torn down before the whole object, although it was requested second.
    EXPECT_EQ(journal->Take(), (Lines{"a.Update", "a.LateUpdate", "c.OnDisable", "c.OnDestroy", "b.OnDisable",
                                      "b.OnDestroy"}));
    EXPECT_FALSE(refB);
    EXPECT_EQ(app.Scenes().ActiveScene().RootCount(), 2u); // a, and c's object without its component
}

TEST_F(LifecycleTest, DeferredDestroyIsSafeWhileWalkingChildren) {
    GameObject* list = GameObject::Create("list");
    for (int i = 0; i < 5; ++i)
        Make("c" + std::to_string(i), list);
    app.RunFrames(1);
    journal->Take();
    list->GetChild(1)->GetComponent<Probe>()->onUpdate = [&](Probe&) {
        // This index loop relies on Destroy leaving the child list alone until the frame ends. If
        // children were removed at once, the indices would shift and every second child would be
        // skipped.
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            Destroy(list->GetChild(i));
        EXPECT_EQ(list->ChildCount(), 5u);
    };
    app.RunFrames(1);
    EXPECT_EQ(list->ChildCount(), 0u);
    const Lines lines = journal->Take();
    // c0 ran before the request; from then on nobody updates, not even in LateUpdate; all five go.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), (Lines{"c0.Update", "c1.Update"}));
    // The suffix "Update" also matches "LateUpdate" lines, so a count of 2 proves that no
    // LateUpdate ran after the request.
    auto count = [&](std::string_view suffix) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.ends_with(suffix); });
    };
    EXPECT_EQ(count("Update"), 2);
    EXPECT_EQ(count("OnDestroy"), 5);
}

TEST_F(LifecycleTest, DestroyImmediateInsideAWalkIsSafe) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    app.RunFrames(1);
    journal->Take();
    // DestroyImmediate runs OnDisable and OnDestroy within the call, so b's lines directly follow
    // a.Update and "b" is never updated in this frame.
    a->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        DestroyImmediate(b->GetGameObject());
        DestroyImmediate(self.GetGameObject()); // its own object, from its own hook
        self.value = 1;                         // still valid memory until the frame ends
    };
    // The second frame checks that nothing destroyed in the first is visited or torn down again.
    app.RunFrames(2);
    EXPECT_EQ(journal->Take(),
              (Lines{"a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(app.Scenes().ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAParentReachesChildrenAddedByItsHooks) {
    Probe* parent = Make("parent");
    Make("child", parent->GetGameObject());
    // An object's own components are torn down before its children, so this hook can still add to
    // the child.
    parent->onDestroy = [&](Probe& self) {
        Make("late", self.GetGameObject()->GetChild(0)); // under a child that is not torn down yet
    };
    journal->Take();
    // "late" is created in the middle of the teardown and gets Awake and OnEnable as usual.
    // Teardown then moves down the tree, to "child" and on to "late", so the newcomer also
    // receives its closing hooks.
    DestroyImmediate(parent->GetGameObject());
    EXPECT_EQ(journal->Take(),
              (Lines{"parent.OnDisable", "parent.OnDestroy", "late.Awake", "late.OnEnable", "child.OnDisable",
                     "child.OnDestroy", "late.OnDisable", "late.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationChangesMidWalkAreSeenAtOnce) {
    Probe* a = Make("a");
    GameObject* group = GameObject::Create("group");
    Probe* b = Make("b", group);
    app.RunFrames(1);
    journal->Take();
    // "a" is visited before "b" in both walks, so its switch reaches "b" in the same walk: off
    // before b's Update, and on again before b's LateUpdate.
    a->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        group->SetActive(false);
    };
    a->onLateUpdate = [&](Probe& self) {
        self.onLateUpdate = nullptr;
        group->SetActive(true);
    };
    app.RunFrames(1);
    // b is skipped for Update while inactive and is back in time for its LateUpdate.
    EXPECT_EQ(journal->Take(),
              (Lines{"a.Update", "b.OnDisable", "a.LateUpdate", "b.OnEnable", "b.LateUpdate"}));

    // A hook that switches its own object off again: the pair stays balanced and the state settles.
    b->onEnable = [&](Probe& self) {
        self.onEnable = nullptr;
        self.GetGameObject()->SetActive(false);
    };
    group->SetActive(false);
    b->GetGameObject()->SetActive(true);
    journal->Take();
    // Activating the group enables "b", whose hook switches its own object off again. OnDisable
    // follows OnEnable inside this one call, and the object stays inactive under an active group.
    group->SetActive(true);
    EXPECT_EQ(journal->Take(), (Lines{"b.OnEnable", "b.OnDisable"}));
    EXPECT_FALSE(b->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(b->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Probe* a = Make("Thrower");
    Make("b");
    app.RunFrames(1);
    journal->Take();
    // The probe records its line before running the script, so Thrower.Update appears despite the
    // exception. The failure does not disable the component either: its LateUpdate still runs.
    a->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    LogCapture log(LogLevel::Error);
    app.RunFrames(1);
    EXPECT_EQ(journal->Take(), (Lines{"Thrower.Update", "b.Update", "Thrower.LateUpdate", "b.LateUpdate"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Update on \"Thrower\" failed: boom");
}

TEST_F(LifecycleTest, AddComponentOnADestroyedObjectIsRefused) {
    GameObject* go = GameObject::Create("gone");
    // The locked handle keeps the destroyed object's memory alive, so the calls below can be made
    // on it.
    auto keep = Ref<GameObject>(go).Lock();
    DestroyImmediate(go);
    LogCapture log(LogLevel::Error);
    // Both calls return null and log one error each. The empty journal shows that no hook of the
    // refused probe ran.
    EXPECT_EQ(keep->AddComponent<Probe>(journal, "x"), nullptr);
    EXPECT_EQ(GameObject::Create("child", keep.get()), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(LifecycleTest, ComponentDestroyingItselfInAwakeIsNotReturned) {
    Probe* kept = nullptr;
    GameObject* go = GameObject::Create("go");
    // Awake runs inside AddComponent, so this component is already destroyed when the call is
    // about to return; the caller gets null instead of a pointer to it.
    struct SelfDestroying : Cloneable<SelfDestroying> {
        void Awake() override { DestroyImmediate(this); }
    };
    EXPECT_EQ(go->AddComponent<SelfDestroying>(), nullptr);
    kept = go->AddComponent<Probe>(journal, "p");
    // The destroyed component leaves no empty slot behind: the probe is the only one counted and
    // sits at index 0.
    EXPECT_EQ(go->ComponentCount(), 1u);
    EXPECT_EQ(go->GetComponentAt(0), kept);
}
