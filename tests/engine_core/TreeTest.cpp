// The scene tree: paths, re-parenting, sibling order, layers, component
// lookups, Instantiate and weak handles.
#include "CoreTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace coretest;

namespace {

// Exercises the object tree on small hand-made hierarchies, from path lookup and re-parenting to
// copying and destruction. Each test starts its own TestApp, builds objects with
// GameObject::Create and checks positions, order or lookups on the pointers it got back. Refused
// calls leave the tree as it was and are checked through LogCapture. Destruction comes in two
// forms: Destroy takes effect when a frame is run, DestroyImmediate at once, and weak Ref handles
// show the difference.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The names come in sibling order, so comparing the whole vector checks both which children there
// are and where they stand.
std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        names.push_back(parent.GetChild(i)->Name());
    return names;
}

// A shop panel shaped like the art team's prefabs.
GameObject* MakePanel() {
    GameObject* panel = GameObject::Create("ShopPanel");
    // Children are appended in creation order. Tests reach them by index, with "Scroll View" at 0
    // and "Title" at 1 under Root, so changing the order here breaks them.
    GameObject* root = GameObject::Create("Root", panel);
    GameObject* scroll = GameObject::Create("Scroll View", root);
    GameObject* viewport = GameObject::Create("Viewport", scroll);
    GameObject::Create("Content", viewport);
    GameObject::Create("Title", root)->SetActive(false);
    return panel;
}

} // namespace

TEST(Tree, FindWalksChildNamesSilently) {
    TestApp app;
    GameObject* panel = MakePanel();
    // The expected object is reached by index, so the check of Find does not depend on Find
    // itself.
    GameObject* content = panel->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0);
    struct Case {
        const char* path;
        const GameObject* expected;
    };
    // A path must match one child name per segment. An empty segment at the start, in the middle
    // or at the end makes the lookup fail instead of being skipped.
    const Case cases[] = {
        {"Root/Scroll View/Viewport/Content", content},
        {"Root/Title", panel->GetChild(0)->GetChild(1)}, // inactive children are found too
        {"Root/Close", nullptr},
        {"Root/Scroll View/Content", nullptr}, // no skipping levels
        {"", nullptr},
        {"Root/", nullptr},
        {"/Root", nullptr},
        {"Root//Scroll View", nullptr},
    };
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(panel->Find(c.path), c.expected) << '"' << c.path << '"';
    // Find reports a miss only through its null result, so callers can use it to probe for
    // optional children. FindChecked is the variant that logs.
    EXPECT_TRUE(log.lines.empty());
}

TEST(Tree, FindCheckedLogsThePathAndTheObject) {
    TestApp app;
    GameObject* panel = MakePanel();
    LogCapture log;
    EXPECT_NE(panel->FindChecked("Root/Scroll View"), nullptr);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(panel->FindChecked("Root/Close"), nullptr);
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "not found: \"Root/Close\" (relative to ShopPanel)");
}

TEST(Tree, FindTakesTheFirstOfSameNamedSiblings) {
    TestApp app;
    GameObject* parent = GameObject::Create("List");
    GameObject* first = GameObject::Create("Item", parent);
    GameObject::Create("Item", parent);
    EXPECT_EQ(parent->Find("Item"), first);
    // Moving the first item to the end puts the second at index 0. Find now returns that one, so
    // the match follows the current sibling order and not the order of creation.
    first->SetAsLastSibling();
    EXPECT_EQ(parent->Find("Item"), parent->GetChild(0));
    EXPECT_NE(parent->Find("Item"), first);
}

TEST(Tree, ReparentKeepsOrResetsWorldValues) {
    TestApp app;
    GameObject* parent = GameObject::Create("Parent");
    // A quarter turn, a scale of 2 and an offset of 10 make each part of the conversion visible in
    // the expected numbers below.
    parent->GetTransform().SetLocal({10, 0, 0}, 90.0f, {2, 2, 2});

    GameObject* kept = GameObject::Create("Kept");
    kept->GetTransform().SetLocal({10, 4, 1}, 30.0f, {1, 1, 1});
    kept->SetParent(parent, true);
    ExpectNear(kept->GetTransform().Position(), {10, 4, 1});
    // The world offset from the parent is (0, 4, 1). Turning it back by 90 degrees gives (4, 0,
    // 1), and dividing by the scale of 2 gives (2, 0, 0.5).
    ExpectNear(kept->GetTransform().LocalPosition(), {2, 0, 0.5f});
    // The local rotation is the world value less the parent's: 30 - 90 = -60. The local scale is 1
    // / 2 in the same way.
    EXPECT_NEAR(kept->GetTransform().LocalRotation(), -60.0f, 1e-4f);
    EXPECT_NEAR(kept->GetTransform().Rotation(), 30.0f, 1e-4f);
    ExpectNear(kept->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(kept->GetTransform().LossyScale(), {1, 1, 1});

    GameObject* reset = GameObject::Create("Reset");
    reset->GetTransform().SetLocalPosition({10, 4, 1});
    // With false the local values are kept as they are, and the world position changes: (10, 4, 1)
    // scaled is (20, 8, 2), turned is (-8, 20, 2), and moved by 10 is (2, 20, 2).
    reset->SetParent(parent, false);
    ExpectNear(reset->GetTransform().LocalPosition(), {10, 4, 1});
    ExpectNear(reset->GetTransform().Position(), {2, 20, 2}); // rotated 90, scaled 2, moved 10

    // The cached world map follows a moved ancestor.
    parent->GetTransform().SetLocalPosition({0, 0, 0});
    ExpectNear(kept->GetTransform().Position(), {0, 4, 1});

    // Back to a root, keeping the world position.
    kept->SetParent(nullptr, true);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(kept->GetScene(), &app.Scenes().ActiveScene());
    ExpectNear(kept->GetTransform().Position(), {0, 4, 1});
    // 0.5236 is 30 degrees in radians. The object kept its world rotation of 30 and its scale of
    // 1, so a local step of 1 along x ends about (0.866, 0.5, 0) away.
    ExpectNear(kept->GetTransform().TransformPoint({1, 0, 0}),
               kept->GetTransform().Position() + Vec3{std::cos(0.5236f), std::sin(0.5236f), 0});
}

TEST(Tree, ReparentRefusesCyclesAndKeepsTheTree) {
    TestApp app;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    LogCapture log(LogLevel::Error);
    // The first call would hang A below its own grandchild, the second below itself. Each is
    // refused with one error, since either would cut A loose in a loop.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(c->Parent(), b);
    // IsChildOf looks through all levels: C is below A by way of B.
    EXPECT_TRUE(c->IsChildOf(*a));
    EXPECT_FALSE(a->IsChildOf(*c));
}

TEST(Tree, SiblingOrderMovesAndClamps) {
    TestApp app;
    GameObject* parent = GameObject::Create("P");
    for (const char* name : {"A", "B", "C", "D"})
        GameObject::Create(name, parent);
    GameObject* b = parent->Find("B");
    GameObject* d = parent->Find("D");
    // The index counts positions after the object has been taken out. Without B the list is A, C,
    // D, so index 3 is the end.
    b->SetSiblingIndex(3);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"A", "C", "D", "B"}));
    EXPECT_EQ(b->GetSiblingIndex(), 3);
    d->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"D", "A", "C", "B"}));
    // A negative index is clamped to the front and one past the end to the back, so neither is an
    // error.
    b->SetSiblingIndex(-5);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"B", "D", "A", "C"}));
    b->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"D", "A", "C", "B"}));
    parent->Find("A")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"D", "C", "B", "A"}));

    // Roots are ordered within their scene.
    GameObject* other = GameObject::Create("Other");
    other->SetAsFirstSibling();
    EXPECT_EQ(app.Scenes().ActiveScene().GetRoot(0), other);
    // The parent was made first and stood at 0. Moving the other root to the front pushed it to 1.
    EXPECT_EQ(parent->GetSiblingIndex(), 1);
}

TEST(Tree, LayerIsRangeChecked) {
    TestApp app;
    GameObject* go = GameObject::Create("Seat");
    go->SetLayer(6);
    LogCapture log;
    // Both values are refused with one log line each, and the earlier layer stays in place.
    go->SetLayer(32);
    go->SetLayer(-1);
    EXPECT_EQ(go->Layer(), 6);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(Tree, ComponentLookupsRespectActivation) {
    TestApp app;
    auto journal = std::make_shared<Journal>();
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject* leaf = GameObject::Create("Leaf", hidden);
    GameObject* shown = GameObject::Create("Shown", root);
    Probe* inHidden = leaf->AddComponent<Probe>(journal, "hidden");
    Probe* inShown = shown->AddComponent<Probe>(journal, "shown");
    // Only the middle object is switched off. The leaf below keeps its own flag but counts as
    // inactive, which the lookups below rely on.
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    // The hidden branch comes first in the tree, but its Probe is passed over because an ancestor
    // is inactive.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), inShown);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), inHidden); // depth-first, sibling order
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{inHidden, inShown}));
    // The search upwards begins at the object itself: the Probe sits on the leaf, and the objects
    // above have none. It is null here only because the leaf is inactive in the tree.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(true), inHidden);
    EXPECT_EQ(inShown->GetComponent<Probe>(), inShown);
    // A lookup by base type also matches derived components.
    EXPECT_EQ(inShown->GetComponent<Behaviour>(), inShown);
}

TEST(Tree, InstantiateCopiesTreeAndComponents) {
    TestApp app;
    auto journal = std::make_shared<Journal>();
    // The returned smart pointer owns the template, so it must stay alive as long as the prefab is
    // used. Objects created below it belong to the template too, which is why their Probes log
    // nothing.
    auto prefab = GameObject::CreateTemplate("ShopPanel");
    GameObject* root = GameObject::Create("Root", prefab.get());
    root->GetTransform().SetLocal({1, 2, 3}, 45.0f, {2, 2, 1});
    root->SetLayer(5);
    Probe* original = root->AddComponent<Probe>(journal, "root");
    // A value set after construction shows whether the copy takes over the component's present
    // state or starts afresh.
    original->value = 7;
    GameObject* closed = GameObject::Create("Close", root);
    closed->SetActive(false);
    closed->AddComponent<Probe>(journal, "close");
    prefab->AddComponent<Probe>(journal, "panel");
    EXPECT_TRUE(journal->lines.empty()) << "templates get no hooks";

    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetLocalPosition({100, 0, 0});
    GameObject* copy = Instantiate(*prefab, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->Parent(), holder);
    EXPECT_EQ(copy->Name(), "ShopPanel");
    GameObject* copyRoot = copy->Find("Root");
    ASSERT_NE(copyRoot, nullptr);
    ExpectNear(copyRoot->GetTransform().LocalPosition(), {1, 2, 3});
    ExpectNear(copyRoot->GetTransform().Position(), {101, 2, 3}); // local values kept under the new parent
    EXPECT_FLOAT_EQ(copyRoot->GetTransform().LocalRotation(), 45.0f);
    EXPECT_EQ(copyRoot->Layer(), 5);
    EXPECT_FALSE(copy->Find("Root/Close")->IsActiveSelf());

    Probe* copied = copyRoot->GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, original);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->GetGameObject(), copyRoot);
    // Changing the original after the copy was made shows that the two components share no state.
    original->value = 8;
    EXPECT_EQ(copied->value, 7);
    // Every Awake of the copy first, then OnEnable for the active ones only.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"panel.Awake", "root.Awake", "close.Awake",
                                                         "panel.OnEnable", "root.OnEnable"}));

    // A second copy of a live object is independent of the first.
    GameObject* second = Instantiate(*copy);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), nullptr);
    // The three are the Probes named panel, root and close. The flag is needed because the copied
    // Close object is still inactive and would otherwise be left out.
    EXPECT_EQ(second->GetComponentsInChildren<Probe>(true).size(), 3u);
}

namespace {
class NoCopy : public Behaviour {
public:
    // A null clone tells Instantiate that this component cannot be copied.
    std::shared_ptr<Component> Clone() const override { return nullptr; }
};
} // namespace

TEST(Tree, InstantiateLeavesOutComponentsThatCannotCopy) {
    TestApp app;
    auto journal = std::make_shared<Journal>();
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<NoCopy>();
    original->AddComponent<Probe>(journal, "p");
    LogCapture log(LogLevel::Error);
    GameObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    // Only the Probe arrives. The copy as a whole still succeeds, and the error names the object,
    // so the loss can be traced.
    EXPECT_EQ(copy->ComponentCount(), 1u);
    EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(log.Contains("Original"));
}

TEST(Tree, RefReadsNullOnceTargetIsDestroyed) {
    TestApp app;
    auto journal = std::make_shared<Journal>();
    GameObject* go = GameObject::Create("Card");
    Ref<GameObject> object(go);
    Ref<Probe> probe(go->AddComponent<Probe>(journal, "card"));
    // A handle to a derived type converts to one for its base, and both follow the same target.
    Ref<Behaviour> asBase = probe;
    ASSERT_TRUE(object && probe && asBase);

    Destroy(go);
    EXPECT_TRUE(object) << "deferred: still there until the end of the frame";
    EXPECT_TRUE(go->IsDestroyPending());
    // Running the frame carries out the destruction, so from here on the raw pointer is not used
    // again and only the handles are asked.
    app.RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(probe.Lock(), nullptr);

    // DestroyImmediate: null at once; a locked handle keeps the memory valid but reports destroyed.
    GameObject* other = GameObject::Create("Other");
    Ref<Probe> otherProbe(other->AddComponent<Probe>(journal, "other"));
    std::shared_ptr<Probe> held = otherProbe.Lock();
    DestroyImmediate(other);
    EXPECT_FALSE(otherProbe);
    // The shared pointer keeps the memory readable but not the component in use: it is marked
    // destroyed and has lost its object.
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(held->GetGameObject(), nullptr);
    // A handle made from a destroyed component reads null from the start. Reading the pointer is
    // valid here because the shared pointer still holds the memory.
    EXPECT_EQ(Ref<Probe>(held.get()).Get(), nullptr);
}

TEST(Tree, DestroyedComponentLeavesItsObject) {
    TestApp app;
    auto journal = std::make_shared<Journal>();
    GameObject* go = GameObject::Create("Go");
    Probe* probe = go->AddComponent<Probe>(journal, "p");
    Ref<Probe> ref(probe);
    Destroy(probe);
    // The lookup still finds the component until the frame has run, as with objects. Destroying it
    // leaves the object itself in place.
    EXPECT_EQ(go->GetComponent<Probe>(), probe);
    app.RunFrames(1);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(go->IsDestroyed());
}
