// The shared tools over the interface: screen and world points onto the panel
// plane, the scroll value that brings a row into view, child activation, the
// breadth-first walk and the pointer-over-interface test.
#include "UiFixture.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/util/EngineExtension.h"
#include "game/util/InputExtension.h"
#include "game/util/ToolManager.h"

namespace seatwise::boot {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// Gives the object a RectTransform only if it has none yet, so a helper object can be placed again
// without a second component. All five layout values are set in one call, so nothing of an earlier
// placement is left.
RectTransform* Rect(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                    Vec2 size) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = object.AddComponent<RectTransform>();
    rect->Set(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

// Compares the tool with the root's own conversion at the centre, two opposite corners and an
// off-centre point, then pins one absolute value so that both being wrong alike would still show.
// On a 540-pixel screen the canvas is 1080 units wide with zero in the middle, so pixel 0 is x =
// -540.
TEST_F(UiTest, ScreenPointsGoThroughTheOneConversionOfTheInterfaceRoot) {
    SetScreen({540, 1170}); // half the reference size: one canvas unit is half a pixel
    Run(1);
    for (Vec2 screen : {Vec2{270, 585}, Vec2{0, 0}, Vec2{540, 1170}, Vec2{100, 900}}) {
        const engine::Vec3 tool = ToolManager::Screen2UIPos(screen);
        const engine::Vec3 root = ui->ScreenToUI(screen);
        EXPECT_FLOAT_EQ(tool.x, root.x);
        EXPECT_FLOAT_EQ(tool.y, root.y);
    }
    EXPECT_FLOAT_EQ(ToolManager::Screen2UIPos({0, 0}).x, -540.0f);

    // From here on `ui` points to a destroyed object and must not be used. The fixture's TearDown
    // does not touch it. The frame that follows lets the destruction take effect before the tools
    // are asked again.
    engine::Destroy(ui->GetGameObject());
    Run(1);
    const engine::Vec3 none = ToolManager::Screen2UIPos({100, 200});
    EXPECT_EQ(none.x, 0.0f) << "without an interface root: the zero point";
    EXPECT_EQ(none.y, 0.0f);
    const engine::Vec3 world = ToolManager::GetUIPos({1.5f, -2.0f, 3.0f});
    EXPECT_EQ(world.x, 1.5f) << "without an interface root a world point stays as it is";
    EXPECT_EQ(world.z, 3.0f);
}

// A scroll view of 400 × 100 with a 10-unit frame round its viewport (380 × 80), over a content of
// rows at known places; horizontal content grows from its left edge, vertical from its top edge.
class ScrollValueTest : public UiTest {
protected:
    // Builds canvas, scroll view, viewport, content and rows from the outside in, since each is
    // created under its parent. `contentLength` and `rowOffsets` are measured along the scrolling
    // axis, in canvas units. The caller destroys `canvas` before building again, which takes the
    // whole tree with it.
    void Build(bool horizontal, float contentLength, const std::vector<float>& rowOffsets) {
        canvas = GameObject::Create("ScrollCanvas", ui->RootTra());
        Rect(*canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        GameObject* scrollObject = GameObject::Create("Scroll View", canvas);
        Rect(*scrollObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
        scroll = scrollObject->AddComponent<engine::ScrollRect>();
        GameObject* viewport = GameObject::Create("Viewport", scrollObject);
        // With anchors stretched over the parent, the size is a difference to the parent's size:
        // 400 - 20 = 380 wide and 100 - 20 = 80 high.
        RectTransform* view = Rect(*viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
        GameObject* content = GameObject::Create("Content", viewport);
        // The content is stretched across the scrolling axis, so its size of 0 there means as
        // large as the viewport. Along the axis, anchor and pivot sit on the leading edge, so a
        // longer content grows only away from it.
        RectTransform* contentRect =
            horizontal ? Rect(*content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {contentLength, 0})
                       : Rect(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, contentLength});
        scroll->SetViewport(view);
        scroll->SetContent(contentRect);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        // The pointers of an earlier Build belong to a destroyed tree, and the tests take their
        // row by index from the start of the list.
        rows.clear();
        for (float offset : rowOffsets) {
            // Each row hangs from the content's leading edge. The y axis points up, so a vertical
            // offset is negated: 500 down the list is y = -500.
            GameObject* row = GameObject::Create("Row", content);
            // A row's pivot at its centre, `offset` from the content's leading edge.
            if (horizontal)
                Rect(*row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {offset, 0}, {60, 60});
            else
                Rect(*row, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -offset}, {60, 60});
            rows.push_back(row);
        }
        // One frame passes before anything is measured, so the tests see the scroll view after it
        // has taken up its new content.
        Run(1);
    }
    GameObject* canvas = nullptr;
    engine::ScrollRect* scroll = nullptr;
    // In the order of the offsets given to Build, and valid only until `canvas` is destroyed.
    std::vector<GameObject*> rows;
};

// The value puts the row's centre at the viewport's centre and is then held within 0 to 1. Offset
// 500 of 1000 gives (500 - 190) / 620 = 0.5; offset 100 gives a negative number and so 0; offset
// 990 gives 800 / 620 and so 1. `isBack` turns the result into 1 minus the value, which is why
// content that fits gives 0 from one end and 1 from the other.
TEST_F(ScrollValueTest, BringsARowToTheMiddleOfTheViewport) {
    struct Case {
        const char* what;
        bool horizontal;
        float content;
        float offset;
        bool isBack;
        float expected;
    };
    // Horizontal: viewport 380, so (offset − 190) / (content − 380); vertical: viewport 80.
    const Case cases[] = {
        {"a row within the first view", true, 1000, 100, false, 0.0f},
        {"a row in the middle", true, 1000, 500, false, (500 - 190) / 620.0f},
        {"the same, counted from the other end", true, 1000, 500, true, 1 - (500 - 190) / 620.0f},
        {"a row past the last view", true, 1000, 990, false, 1.0f},
        {"content that fits has nothing to scroll", true, 300, 250, false, 0.0f},
        {"... and from the other end", true, 300, 250, true, 1.0f},
        {"a row at the top", false, 900, 30, false, 0.0f},
        {"a row down the list", false, 900, 500, false, (500 - 40) / 820.0f},
        {"the same, as the scroll view counts (from the bottom)", false, 900, 500, true,
         1 - (500 - 40) / 820.0f},
        {"the last row", false, 900, 880, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.horizontal, c.content, {c.offset});
        const float value = c.horizontal
                                ? ToolManager::GetScrollViewHorizontalPosValue(rows[0], scroll, c.isBack)
                                : ToolManager::GetScrollViewVerticalPosValue(rows[0], scroll, c.isBack);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        // Removed at once rather than at a later frame, so the next case builds its tree without
        // the old one beside it.
        engine::DestroyImmediate(canvas);
    }
    EXPECT_EQ(ToolManager::GetScrollViewHorizontalPosValue(nullptr, nullptr, false), 0.0f);
}

// Feeds the computed value back into a real scroll view, which checks the direction and scale that
// the table of numbers takes for granted. For the row at 480 the value is (480 - 190) / 620, about
// 0.468. Over 620 units of travel that moves the content by 290 and leaves the row at 190, the
// middle of the 380-wide viewport.
TEST_F(ScrollValueTest, TheValueScrollsTheRowIntoTheMiddle) {
    Build(true, 1000, {120, 480, 700});
    scroll->SetHorizontalNormalizedPosition(
        ToolManager::GetScrollViewHorizontalPosValue(rows[1], scroll, false));
    Run(1);
    // The row's centre, seen from the viewport's centre.
    const engine::Vec3 inView =
        scroll->Viewport()->GetTransform()->InverseTransformPoint(rows[1]->GetTransform().Position());
    EXPECT_NEAR(inView.x, 0.0f, 0.5f);
}

// Needs no interface root, only a test app. The steps build on one another: the active states set
// first decide which objects are inactive during the walk, and B is gone once the second walk has
// run.
TEST(SceneObjectTools, ChildStatesWalkOrderLayersAndTypedLookups) {
    engine::TestApp app;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", root);
    GameObject::Create("A1", a);
    b->SetActive(false);

    // The list holds child indexes, not names: 1 is B. The next call passes 0 and 7, so A becomes
    // active while B and C are switched off.
    ToolManager::SetAllChildActiveState(root, true, {1});
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf()) << "an excluded child gets the opposite";
    EXPECT_TRUE(c->IsActiveSelf());
    ToolManager::SetAllChildActiveState(root, false, {0, 7});
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
    EXPECT_FALSE(c->IsActiveSelf()) << "an index beyond the children is ignored";

    c->SetActive(false);
    std::vector<std::string> order;
    // A1 comes after C because the walk finishes one level before it goes down to the next. B and
    // C are inactive here and are visited all the same.
    EngineExtension::IterateObject(root, [&](GameObject& o) { order.push_back(o.Name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"Root", "A", "B", "C", "A1"})) << "inactive objects too";
    order.clear();
    // B is destroyed while A is being visited, just before its own turn. The walk must notice that
    // instead of calling back with a dead object, and must still reach C and A1.
    EngineExtension::IterateObject(root, [&](GameObject& o) {
        order.push_back(o.Name());
        if (o.Name() == "A") engine::DestroyImmediate(b);
    });
    EXPECT_EQ(order, (std::vector<std::string>{"Root", "A", "C", "A1"}))
        << "an object destroyed on the way is skipped";

    EngineExtension::SetAllLayer(root, engine::Layers::kUI);
    EngineExtension::IterateObject(
        root, [](GameObject& o) { EXPECT_EQ(o.Layer(), engine::Layers::kUI) << o.Name(); });

    auto* image = root->Find("A/A1")->AddComponent<engine::Image>();
    EXPECT_EQ(EngineExtension::Find<engine::Image>(root, "A/A1"), image);
    EXPECT_EQ(EngineExtension::Find<engine::Text>(root, "A/A1"), nullptr) << "no such component";
    EXPECT_EQ(EngineExtension::Find<engine::Image>(root, "A/Missing"), nullptr) << "no such child";
    EXPECT_EQ(EngineExtension::Find<engine::Image>(nullptr, "A"), nullptr);

    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Only the alpha changes; red, green and blue keep the values set just before.
    EngineExtension::SetColora(image, 0.25f);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EngineExtension::SetColora(nullptr, 0.5f); // nothing to change
}

// The filter is compared with the start of the hit object's own name. "Bu" matches the button Buy
// and leaves it out, while "Root" does not, although the button sits below an object of that name.
TEST_F(UiTest, PointerOverTheInterfaceSkipsNamesStartingWithTheFilter) {
    ShopPanel* shop = ui->Add<ShopPanel>();
    ASSERT_TRUE(shop);
    Run(1);
    EXPECT_FALSE(InputExtension::IsMouseRaycastUI("")) << "no pointer seen yet";
    input.Injector().Hover(ScreenPoint(*shop->GetGameObject()->Find("Root/Buy")));
    Run(2);
    EXPECT_TRUE(InputExtension::IsMouseRaycastUI(""));
    EXPECT_TRUE(InputExtension::IsMouseRaycastUI("Root"));
    EXPECT_FALSE(InputExtension::IsMouseRaycastUI("Bu")) << "the top hit is the button";
    // The pointer stays where it was; only the panel under it goes away, so the changed answer
    // comes from the closed panel and not from a movement.
    ui->Close<ShopPanel>(true);
    Run(1);
    EXPECT_FALSE(InputExtension::IsMouseRaycastUI("")) << "nothing of the interface under the pointer";
}

} // namespace
} // namespace seatwise::boot
