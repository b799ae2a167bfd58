// Rect transform maths, canvas order and the top-graphic pick.
#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares each axis on its own with a tolerance of 0.001, so float rounding passes. EXPECT rather
// than ASSERT lets both axes report, and `what` tells which table row or step failed.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct AnchorCase {
    const char* name;
    // In the order RectTransform::Set takes them. Where an axis has equal anchors, sizeDelta is
    // the size itself; where they differ, it is added to the anchored span of the parent.
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 expectPosition; // local position in the 400 x 200 parent (pivot at its centre)
    Vec2 expectSize;
};

// Position is the point between the anchors picked by the pivot, measured from the parent's
// centre, plus the anchored offset. For "top band" y that is 100 - 10 = 90, and its width is the
// full 400 + 0. For "stretch x, pivot left" the pivot picks the left end, x = -200, and the width
// is 400 - 100 = 300.
TEST(RectTransformTest, AnchorsPivotAndSizeTable) {
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {100, 50}},
        {"centred moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 50},
         {10, -20},
         {100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {-195, -95}, {10, 10}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30}, {200, 100}, {30, 30}},
        {"stretch full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {400, 200}},
        {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {0, 0}, {360, 180}},
        {"stretch x, pivot left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {-100, 40}, {-200, 0}, {300, 40}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {0, 90}, {400, 60}},
    };
    TestApp app;
    GameObject* parent = GameObject::Create("Parent");
    // The expected positions rely on this size and on the parent keeping its default pivot at the
    // centre; another pivot would shift every row.
    parent->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
    for (const AnchorCase& c : cases) {
        GameObject* child = GameObject::Create(c.name, parent);
        auto* rect = child->AddComponent<RectTransform>();
        rect->Set(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        ExpectNear(child->GetTransform().LocalPosition().XY(), c.expectPosition, c.name);
        ExpectNear(rect->Size(), c.expectSize, c.name);
        // The rect around the pivot: its min corner is -pivot * size.
        ExpectNear(rect->GetRect().Min(), {-c.pivot.x * c.expectSize.x, -c.pivot.y * c.expectSize.y}, c.name);
    }
}

TEST(RectTransformTest, OffsetsAndParentResizeAndDirectMoves) {
    TestApp app;
    GameObject* parent = GameObject::Create("Parent");
    auto* parentRect = parent->AddComponent<RectTransform>();
    parentRect->SetSizeDelta({400, 200});
    GameObject* child = GameObject::Create("Child", parent);
    auto* rect = child->AddComponent<RectTransform>();
    rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    // The offsets are the distances of the min and max corners from their anchors, so setting one
    // must leave the other alone. Insets of 10 and 30 across and 20 and 40 up leave 400 - 40 = 360
    // by 200 - 60 = 140.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    ExpectNear(rect->OffsetMin(), {10, 20}, "offsetMin kept");
    ExpectNear(rect->OffsetMax(), {-30, -40}, "offsetMax kept");
    ExpectNear(rect->Size(), {360, 140}, "inset size");

    // The stretched child follows its parent's size at once.
    parentRect->SetSizeDelta({800, 200});
    // Only the width grew: 800 - 10 - 30 = 760, while the height stays at 140.
    ExpectNear(rect->Size(), {760, 140}, "after parent resize");

    // A tween moving the Transform is folded into the anchored position.
    const Vec2 before = rect->AnchoredPosition();
    Vec3 p = child->GetTransform().LocalPosition();
    child->GetTransform().SetLocalPosition({p.x + 5, p.y - 7, p.z});
    ExpectNear(rect->AnchoredPosition(), before + Vec2{5, -7}, "direct move adopted");
    // A layout pass recomputes the local position from the anchored one, so a move that had not
    // been folded in would be lost here.
    parentRect->SetSizeDelta({800, 400});
    ExpectNear(rect->AnchoredPosition(), before + Vec2{5, -7}, "kept across a layout");
}

// The root has zero size and scale 2, so child positions are measured from its origin and then
// doubled. No canvas is involved, and the canvas points tested below are in the same doubled space
// as the corners.
TEST(RectTransformTest, WorldCornersFollowRotationAndScale) {
    TestApp app;
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<RectTransform>()->SetSizeDelta({0, 0});
    root->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", root);
    auto* rect = child->AddComponent<RectTransform>();
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 0}, {20, 10});
    child->GetTransform().SetLocalRotation(90);
    const auto corners = rect->WorldCorners();
    // Pivot at (10, 0) local -> (20, 0) world; the 20 x 10 rect turned a quarter and doubled.
    ExpectNear(corners[0].XY(), {20, 0}, "bottom-left");
    // The far corner (20, 10) turns to (-10, 20), moves by the pivot's (10, 0) to (0, 20) and
    // doubles to (0, 40).
    ExpectNear(corners[2].XY(), {0, 40}, "top-right");
    // The turned rect spans x 0 to 20 and y 0 to 40, so this is its centre, and x = 25 below lies
    // just outside.
    EXPECT_TRUE(rect->ContainsCanvasPoint({10, 20}));
    EXPECT_FALSE(rect->ContainsCanvasPoint({25, 20}));
    // The point tested next is where the pivot sits, the one place the collapsed rect still
    // occupies.
    child->GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rect->ContainsCanvasPoint({20, 0})) << "a collapsed rect contains nothing";
}

TEST(CanvasTest, ScalerMatchesHeightAndConvertsPoints) {
    TestApp app;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<CanvasScaler>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScreenSize({540, 1170});
    // The scale comes from the height alone: 1170 / 2340 = 0.5. The canvas size is the screen size
    // divided by it, giving 1080 x 2340.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    ExpectNear(canvas->CanvasSize(), {1080, 2340}, "canvas size");
    ExpectNear(root->GetComponent<RectTransform>()->Size(), {1080, 2340}, "root rect");
    // A wider screen keeps the height: more canvas units across.
    canvas->SetScreenSize({1170, 1170});
    ExpectNear(canvas->CanvasSize(), {2340, 2340}, "square screen");
    canvas->SetScreenSize({540, 1170});
    // Screen pixels run down from the top left, while canvas units run up from the centre, so y
    // changes sign: (0 - 270) / 0.5 = -540 and (585 - 0) / 0.5 = 1170.
    ExpectNear(canvas->ScreenToCanvas({0, 0}), {-540, 1170}, "top-left pixel");
    ExpectNear(canvas->ScreenToCanvas({270, 585}), {0, 0}, "centre");
    ExpectNear(canvas->CanvasToScreen(canvas->ScreenToCanvas({12, 34})), {12, 34}, "round trip");
}

// Two canvases; the upper one has an image over a "button" of the lower one.
struct PickScene {
    // Members are initialised in declaration order, so the app must stay first: it exists before
    // the objects below are created and outlives the other members.
    TestApp app;
    GameObject* lowCanvas = GameObject::Create("Low");
    GameObject* highCanvas = GameObject::Create("High");
    Image* button = nullptr;
    Image* cover = nullptr;
    Image* later = nullptr;

    PickScene() {
        lowCanvas->AddComponent<Canvas>()->SetSortingOrder(0);
        highCanvas->AddComponent<Canvas>()->SetSortingOrder(10);
        for (auto* c : {lowCanvas, highCanvas})
            c->GetComponent<Canvas>()->SetScreenSize({1080, 2340});
        // Across, the button covers -100 to 100, its later sibling 50 to 250 and the cover -25 to
        // 25. The centre thus hits button and cover, and x = 75 hits the two siblings but not the
        // cover.
        button = AddImage(lowCanvas, "Button", {0, 0}, {200, 100});
        later = AddImage(lowCanvas, "LaterSibling", {150, 0}, {200, 100});
        cover = AddImage(highCanvas, "Cover", {0, 0}, {50, 50});
    }
    static Image* AddImage(GameObject* parent, const char* name, Vec2 pos, Vec2 size) {
        GameObject* o = GameObject::Create(name, parent);
        // With both anchors and the pivot at the centre, `pos` is the offset from the parent's
        // centre and `size` is absolute, whatever the parent's size.
        o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return o->AddComponent<Image>();
    }
};

TEST(CanvasTest, TopGraphicFollowsSortOrderThenHierarchy) {
    PickScene s;
    const Vec2 centre{540, 1170};
    EXPECT_EQ(Canvas::RaycastTop(centre), s.cover) << "higher sort order is on top";
    s.cover->SetRaycastTarget(false);
    EXPECT_EQ(Canvas::RaycastTop(centre), s.button) << "a non-raycast image lets the pointer through";
    // Where the two siblings overlap, the later sibling is drawn last and picked first.
    EXPECT_EQ(Canvas::RaycastTop({540 + 75, 1170}), s.later);
    // The list runs from the topmost graphic down, so the button comes second. The size is
    // asserted first because indexing a shorter list would be undefined.
    auto all = Canvas::RaycastAll({540 + 75, 1170});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], s.button);

    // Raising the low canvas above the high one reverses the layers.
    s.cover->SetRaycastTarget(true);
    s.lowCanvas->GetComponent<Canvas>()->SetSortingOrder(20);
    EXPECT_EQ(Canvas::RaycastTop(centre), s.button);
    // Layers run the other way, bottom first: the high canvas, still at 10, now comes before the
    // low one at 20.
    const auto layers = Canvas::LayersInDrawOrder();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->GetGameObject(), s.highCanvas);

    // An inactive graphic is neither drawn nor picked.
    s.button->GetGameObject()->SetActive(false);
    EXPECT_EQ(Canvas::RaycastTop(centre), s.cover);
}

TEST(CanvasTest, NestedCanvasWithOverrideSortingIsItsOwnLayer) {
    PickScene s;
    GameObject* popup = GameObject::Create("Popup", s.lowCanvas);
    // Stretched over the low canvas with no inset, so the popup's centre is the screen's centre
    // and its image lies wholly behind the 50 x 50 cover.
    popup->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* nested = popup->AddComponent<Canvas>();
    Image* popupImage = PickScene::AddImage(popup, "PopupImage", {0, 0}, {30, 30});
    const Vec2 centre{540, 1170};

    // Without override it is part of the low canvas, under the cover.
    EXPECT_EQ(Canvas::RaycastTop(centre), s.cover);
    // Until it overrides sorting, the nested canvas reports the order of the canvas it sits in,
    // here 0.
    EXPECT_EQ(nested->EffectiveSortingOrder(), 0);
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(50);
    EXPECT_EQ(Canvas::RaycastTop(centre), popupImage);
    // The popup is still a child of the low canvas, so a walk of that hierarchy has to stop at the
    // overriding canvas, or the image would be drawn twice.
    const auto lowGraphics = s.lowCanvas->GetComponent<Canvas>()->GraphicsInDrawOrder();
    EXPECT_EQ(std::count(lowGraphics.begin(), lowGraphics.end(), popupImage), 0)
        << "drawn by its own layer only";
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 1.0f) << "a nested canvas uses its root's space";
}

} // namespace
