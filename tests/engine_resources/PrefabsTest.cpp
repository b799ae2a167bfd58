/*
 * Turns JSON prefab descriptions into object trees and checks the result: names, transforms,
 * components, nested prefabs, references and the messages for bad files. Two small component types
 * are registered with a reader, which turns JSON fields into a plain struct, and a function that
 * adds the component to an object from that struct. The fixture registers them before each test,
 * points the resource root at the test data and collects the rects handed to the UI hook. Tests
 * that need other files write them to a scratch folder and move the root there. Descriptions and
 * file contents are cached separately, so a test that rewrites a file has to clear the caches that
 * could still hold the old one.
 */
#include "engine/resources/Prefabs.h"
#include "engine/core/Cloneable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestApp.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::LogCapture;
using testsupport::ScratchDir;

namespace {

// ---- test-only component types ----

enum class TagKind { Small, Big };

// The initial values equal the defaults the reader passes for left-out fields. The label has no
// default there, because it is required.
struct TagFields {
    std::string label;
    int count = 0;
    float weight = 1;
    std::array<float, 4> tint{1, 1, 1, 1};
    TagKind kind = TagKind::Small;
};

// Keeps the parsed fields unchanged, so a test can read off what the reader and the prefab code
// delivered.
class TestTag : public Cloneable<TestTag> {
public:
    explicit TestTag(TagFields f) : fields(std::move(f)) {}
    TagFields fields;
};

// References as written in the prefab, not yet tied to an object. They are resolved per component
// in TestLink::Awake, which lets one description serve many copies.
struct LinkFields {
    ObjectRef target;
    ObjectRef other;
};

// Resolves its references when created, as real components do.
class TestLink : public Cloneable<TestLink> {
public:
    explicit TestLink(LinkFields f) : fields(std::move(f)) {}
    LinkFields fields;
    // Filled in Awake; other stays empty when the prefab leaves the reference out.
    Ref<GameObject> target, other;
    bool targetHadTagAtAwake = false;

protected:
    // Paths are resolved starting from the object that holds this component. The lookup of the
    // target's TestTag records whether components elsewhere in the tree already existed at this
    // moment; if Awake ran while the tree was still being built, the flag could stay false.
    void Awake() override {
        target = fields.target.Resolve(*GetGameObject());
        other = fields.other.Resolve(*GetGameObject());
        targetHadTagAtAwake = fields.target.Resolve<TestTag>(*GetGameObject()) != nullptr;
    }
};

// Keeps the object's name and not a pointer, so the record doesn't depend on the object staying
// alive.
struct RectCall {
    std::string object;
    PrefabRect rect;
};

// The rect handler keeps a reference to rects, so the vector must outlive the handler or the
// handler must be removed first, as TearDown does.
void RegisterTestComponents(std::vector<RectCall>& rects) {
    ComponentRegistry::Register<TagFields>(
        "TestTag",
        [](FieldReader& r) {
            TagFields f;
            // Without a default the field is required: a component lacking it is reported as an
            // error at the component itself.
            f.label = r.String("label");
            f.count = r.Int("count", 0);
            f.weight = r.Float("weight", 1);
            f.tint = r.Color("tint", f.tint);
            // The list holds the accepted spellings. Any other, such as "Huge", is an error and
            // doesn't fall back to Small, which stands in only when the field is left out.
            f.kind =
                r.Enum<TagKind>("kind", {{"Small", TagKind::Small}, {"Big", TagKind::Big}}, TagKind::Small);
            return f;
        },
        [](GameObject& object, const TagFields& f) { object.AddComponent<TestTag>(f); });
    ComponentRegistry::Register<LinkFields>(
        "TestLink",
        [](FieldReader& r) {
            // The target has to be given, while other may be missing and then resolves to nothing.
            return LinkFields{r.Ref("target"), r.OptionalRef("other")};
        },
        [](GameObject& object, const LinkFields& f) { object.AddComponent<TestLink>(f); });
    ComponentRegistry::SetRectHandler([&rects](GameObject& object, const PrefabRect& rect) {
        rects.push_back({object.Name(), rect});
    });
}

class PrefabsTest : public ::testing::Test {
protected:
    // Runs before every test, so the root is set back to the test data after a test that moved it
    // to a scratch folder.
    void SetUp() override {
        RegisterTestComponents(rects);
        Resources::SetRoot(SEATWISE_TEST_DATA);
        Prefabs::ClearCache();
    }
    // The handler goes first, since it refers to the rects member that dies with the fixture. Both
    // caches are emptied so that nothing read from this test's root reaches the next one.
    void TearDown() override {
        ComponentRegistry::SetRectHandler(nullptr);
        Prefabs::ClearCache();
        Resources::ClearCache();
    }
    std::vector<RectCall> rects;
};

// Names come in child order, so comparing the result checks order and number as well as the names.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        names.push_back(object.GetChild(i)->Name());
    return names;
}

} // namespace

TEST_F(PrefabsTest, InstantiateBuildsTheDescribedTree) {
    // Instantiate without a parent needs a running App to put the object in, so this has to exist
    // before the call.
    TestApp app;
    GameObject* panel = Prefabs::Instantiate("UI/TestPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsTemplate());
    EXPECT_EQ(panel->Name(), "TestPanel");
    EXPECT_EQ(panel->Layer(), 5);
    EXPECT_EQ(ChildNames(*panel), std::vector<std::string>{"Root"});
    GameObject* root = panel->Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"Title", "Close", "Item"}));
    EXPECT_EQ(root->GetTransform().LocalPosition(), Vec3(10, -20, 0));

    GameObject* title = panel->Find("Root/Title");
    EXPECT_FALSE(title->IsActiveSelf());
    EXPECT_FLOAT_EQ(title->GetTransform().LocalRotation(), 90.0f);
    EXPECT_EQ(title->GetTransform().LocalScale(), Vec3(2, 2, 2));
    const TagFields& tag = title->GetComponent<TestTag>()->fields;
    EXPECT_EQ(tag.label, "标题");
    EXPECT_EQ(tag.count, 3);
    EXPECT_FLOAT_EQ(tag.weight, 0.25f);
    EXPECT_FLOAT_EQ(tag.tint[0], 1.0f);
    EXPECT_FLOAT_EQ(tag.tint[1], 0.0f);
    // The alpha is a byte, 128 of 255 or about 0.502, hence the tolerance and not an exact 0.5.
    EXPECT_NEAR(tag.tint[3], 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(tag.kind, TagKind::Big);

    GameObject* close = panel->Find("Root/Close");
    EXPECT_TRUE(close->IsActiveSelf());
    EXPECT_EQ(close->GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(close->GetTransform().LocalScale(), Vec3(1, -1, 1)) << "a 2-element scale keeps z = 1";
    // These are its TestTag and its TestLink; the transform isn't counted.
    EXPECT_EQ(close->ComponentCount(), 2u);
    EXPECT_EQ(close->GetComponent<TestTag>()->fields.count, 0) << "defaults apply to left-out fields";

    // Rect fields go to the UI layer's handler, once per object that has them.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].object, "TestPanel");
    EXPECT_EQ(rects[0].rect.anchorMax, (std::array<float, 2>{1, 1}));
    EXPECT_EQ(rects[0].rect.sizeDelta, (std::array<float, 2>{0, 0}));
    EXPECT_EQ(rects[0].rect.pivot, (std::array<float, 2>{0.5f, 0.5f}));
}

TEST_F(PrefabsTest, NestedPrefabIsMergedWithItsInstanceNode) {
    TestApp app;
    GameObject* panel = Prefabs::Instantiate("UI/TestPanel");
    ASSERT_NE(panel, nullptr);
    GameObject* item = panel->Find("Root/Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ChildNames(*item), (std::vector<std::string>{"Icon", "Extra"}))
        << "the prefab's children, then the node's";
    EXPECT_FALSE(item->IsActiveSelf()) << "flags not written on the node come from the nested prefab";
    EXPECT_EQ(item->Layer(), 3);
    EXPECT_EQ(item->GetTransform().LocalPosition(), Vec3(0, 40, 0)) << "the node's position overrides";
    auto* link = item->GetComponent<TestLink>();
    ASSERT_NE(link, nullptr);
    // Icon comes from the nested prefab, so the reference must be resolved in the merged tree.
    EXPECT_EQ(link->target.Get(), item->Find("Icon"));
    EXPECT_EQ(item->Find("Icon")->GetComponent<TestTag>()->fields.label, "icon");
}

TEST_F(PrefabsTest, ReferencesPointIntoEachOwnCopy) {
    TestApp app;
    GameObject* a = Prefabs::Instantiate("UI/TestPanel");
    GameObject* b = Prefabs::Instantiate("UI/TestPanel");
    // Both copies stay alive to the end, so the pointer comparisons below tell real objects apart.
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    for (GameObject* panel : {a, b}) {
        auto* link = panel->GetComponent<TestLink>();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->target.Get(), panel->Find("Root/Close"));
        EXPECT_EQ(link->other.Get(), panel->Find("Root/Item/Icon"))
            << "references reach into nested instances";
        EXPECT_TRUE(link->targetHadTagAtAwake) << "Awake runs after the whole tree and its components exist";
        auto* closeLink = panel->Find("Root/Close")->GetComponent<TestLink>();
        EXPECT_EQ(closeLink->target.Get(), panel->Find("Root/Title"));
        EXPECT_FALSE(closeLink->other) << "an optional reference left out stays empty";
    }
    EXPECT_NE(a->GetComponent<TestLink>()->target.Get(), b->GetComponent<TestLink>()->target.Get());
    // The template the copies are made from is a tree of its own; a reference copied without being
    // resolved again would still lead into it.
    auto templ = Prefabs::Template("UI/TestPanel");
    ASSERT_NE(templ, nullptr);
    EXPECT_TRUE(templ->IsTemplate());
    EXPECT_NE(a->GetComponent<TestLink>()->target.Get(), templ->Find("Root/Close"));
}

TEST_F(PrefabsTest, DescriptionsAreCachedAndReloadable) {
    auto first = Prefabs::Load("UI/TestPanel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->file, "UI/TestPanel.json");
    // Compares addresses, not contents: the second load must hand out the same object.
    EXPECT_EQ(Prefabs::Load("UI/TestPanel").get(), first.get());
    // children[0] is Root and its children[2] is Item, after Title and Close. Its nested
    // description must be the very one that a direct load returns.
    EXPECT_EQ(Prefabs::Load("UI/TestItem").get(), first->root.children[0].children[2].nested.get())
        << "a nested prefab is loaded once and shared";
    Prefabs::ClearCache();
    auto again = Prefabs::Load("UI/TestPanel");
    ASSERT_NE(again, nullptr);
    // The old description is still held by first, so its address can't be reused and a different
    // pointer proves a new load.
    EXPECT_NE(again.get(), first.get());
    EXPECT_EQ(again->root.children[0].children.size(), 3u);
}

TEST_F(PrefabsTest, MissingPrefabAndMissingSceneFailSafely) {
    {
        // The inner block ends this capture before the next one starts, so the counts don't mix.
        LogCapture log;
        EXPECT_EQ(Prefabs::Load("UI/NoSuchPanel"), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u) << log.All();
        EXPECT_EQ(log.CountContaining("--------------没找到资源-------------", "UI/NoSuchPanel"), 1u)
            << log.All();
    }
    LogCapture log;
    // This test creates no TestApp on purpose. The prefab itself is valid; only a place for it is
    // lacking.
    EXPECT_EQ(Prefabs::Instantiate("UI/TestPanel"), nullptr) << "no App, no parent: nowhere to put it";
    EXPECT_EQ(log.CountContaining("UI/TestPanel", "not instantiated"), 1u) << log.All();
    // A template isn't accepted as a parent either, and it must be left without a half-built
    // child.
    auto holder = GameObject::CreateTemplate("Holder");
    EXPECT_EQ(Prefabs::Instantiate("UI/TestPanel", holder.get()), nullptr);
    EXPECT_EQ(holder->ChildCount(), 0u);
}

namespace {
// A prefab of `levels` objects, each the only child of the one before.
std::string NestedPrefab(int levels) {
    // All openings come first, then as many closings, so the text is balanced, valid JSON and only
    // its depth can be refused. Two levels give {"name": "N", "children": [{"name": "N",
    // "children": []}]}.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text;
}
} // namespace

TEST_F(PrefabsTest, MalformedPrefabsNameFileAndJsonLocation) {
    struct Case {
        std::string document;
        const char* pointer; // where the error is reported
        const char* reason;
    };
    // A wrong value is reported at the field, a missing field at the object that lacks it, with
    // "/" for the root: a component without a label gives /components/0, a bad count
    // /components/0/count. Text that doesn't parse has no such location, so the words "malformed
    // JSON" take its place.
    const std::vector<Case> cases = {
        {R"({"name": "P", "children": [{"name": "A"}, {"name": "B"},
             {"name": "C", "components": [{"type": "TestTag", "label": "x", "count": "three"}]}]})",
         "/children/2/components/0/count", "expected an integer"},
        {R"({"name": "P", "components": [{"type": "TestTag", "label": "x", "count": 1.5}]})",
         "/components/0/count", "expected an integer"},
        {R"({"name": "P", "components": [{"type": "Nope"}]})", "/components/0/type",
         "unknown component type \"Nope\""},
        {R"({"name": "P", "components": [{"label": "x"}]})", "/components/0",
         "missing required field \"type\""},
        {R"({"name": "P", "components": [{"type": "TestTag"}]})", "/components/0",
         "missing required field \"label\""},
        {R"({"name": "P", "components": [{"type": "TestTag", "label": "x", "colour": "#fff"}]})",
         "/components/0/colour", "unknown field"},
        {R"({"name": "P", "components": [{"type": "TestTag", "label": "x", "tint": "#12"}]})",
         "/components/0/tint", "colour"},
        {R"({"name": "P", "components": [{"type": "TestTag", "label": "x", "kind": "Huge"}]})",
         "/components/0/kind", "unknown value \"Huge\""},
        {R"({"name": "P", "components": [{"type": "TestLink", "target": "Missing"}]})",
         "/components/0/target", "\"P\" has no child \"Missing\""},
        {R"({"name": "P", "children": [{"name": "A", "components": [{"type": "TestLink", "target": "../../X"}]}]})",
         "/children/0/components/0/target", "goes above the prefab's root"},
        {R"({"name": "P", "components": [{"type": "TestLink", "target": ""}]})", "/components/0/target",
         "empty object reference"},
        {R"({"children": []})", "/", "missing required field \"name\""},
        {R"({"name": "P", "children": [{"active": true}]})", "/children/0",
         "missing required field \"name\""},
        {R"({"name": "P/Q"})", "/name", "may not contain \"/\""},
        {R"({"name": "P", "active": 1})", "/active", "expected a boolean"},
        {R"({"name": "P", "layer": 40})", "/layer", "0 to 31"},
        {R"({"name": "P", "position": [1]})", "/position", "expected 3 numbers"},
        {R"({"name": "P", "position": [1, "2"]})", "/position/1", "expected a number"},
        {R"({"name": "P", "rotation": [0, 0, 90]})", "/rotation", "expected a number"},
        {R"({"name": "P", "rect": {"pivot": [0.5, 0.5], "size": [1, 1]}})", "/rect/size", "unknown field"},
        {R"({"name": "P", "childern": []})", "/childern", "unknown field"},
        {R"({"name": "P", "children": {"name": "A"}})", "/children", "expected an array"},
        {R"({"name": "P", "children": ["A"]})", "/children/0", "expected an object"},
        {R"([{"name": "P"}])", "/", "expected an object"},
        {R"({"name": "P", "children": [{"prefab": "UI/Gone"}]})", "/children/0/prefab", "cannot be loaded"},
        {R"({"name": "P", "children": [{"prefab": "../UI/Gone"}]})", "/children/0/prefab", "refused"},
        {R"({"name": "P",, })", "malformed JSON", "line 1"},
        // The parser builds one level per nesting: a depth no panel has is refused before it recurses.
        {NestedPrefab(10000), "malformed JSON", "nested deeper than 128 levels"},
    };
    ScratchDir scratch;
    Resources::SetRoot(scratch.Path());
    for (const Case& c : cases) {
        // Shortened because the deepest document has about 290,000 characters.
        SCOPED_TRACE(c.document.substr(0, 120));
        testsupport::WriteFile(scratch.Path() / "UI" / "Bad.json", c.document);
        // Every case overwrites the same file, so both caches must go or a case could be judged by
        // the text of the one before.
        Prefabs::ClearCache();
        Resources::ClearCache();
        LogCapture log;
        EXPECT_EQ(Prefabs::Load("UI/Bad"), nullptr);
        EXPECT_EQ(log.CountContaining("UI/Bad.json: " + std::string(c.pointer), c.reason), 1u) << log.All();
        EXPECT_EQ(log.CountContaining("UI/Bad.json"), 1u) << "one line per failure\n" << log.All();
    }
}

TEST_F(PrefabsTest, NestedPrefabCyclesAreRefused) {
    ScratchDir scratch;
    Resources::SetRoot(scratch.Path());
    testsupport::WriteFile(scratch.Path() / "UI" / "A.json",
                           R"({"name": "A", "children": [{"prefab": "UI/B"}]})");
    testsupport::WriteFile(scratch.Path() / "UI" / "B.json",
                           R"({"name": "B", "children": [{"prefab": "UI/A"}]})");
    testsupport::WriteFile(scratch.Path() / "UI" / "Self.json", R"({"name": "S", "prefab": "UI/Self"})");
    LogCapture log;
    // Loading A loads B, which asks for A again while A is still being loaded. The error is
    // reported in B.json, where the reference that closes the circle stands.
    EXPECT_EQ(Prefabs::Load("UI/A"), nullptr);
    EXPECT_EQ(log.CountContaining("UI/B.json: /children/0/prefab", "prefab cycle: UI/A -> UI/B -> UI/A"), 1u)
        << log.All();
    EXPECT_EQ(Prefabs::Load("UI/Self"), nullptr);
    // Here the root node itself names the prefab, so the location is /prefab with no children in
    // it.
    EXPECT_EQ(log.CountContaining("UI/Self.json: /prefab", "prefab cycle: UI/Self -> UI/Self"), 1u)
        << log.All();
    // The failed loads left nothing half-made behind: a fixed file loads.
    testsupport::WriteFile(scratch.Path() / "UI" / "B.json", R"({"name": "B"})");
    // Only the file contents are dropped. The prefab cache is left alone, so the load below would
    // fail if it had kept anything from the failed attempts.
    Resources::ClearCache();
    auto a = Prefabs::Load("UI/A");
    ASSERT_NE(a, nullptr);
    // The node in A.json gives no name of its own and takes that of the nested prefab.
    EXPECT_EQ(a->root.children[0].name, "B");
}
