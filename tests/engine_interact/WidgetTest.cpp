// Scroll view motion, toggles, sliders, layout groups and the content size fitter.
#include "InteractTestSupport.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using interact::ToScreen;
using interact::UiWorld;

namespace {

// A 400-wide viewport over a 1200-wide content, both pivoted at their left edge.
struct ScrollFixture {
    // Declared first because members are built in declaration order: the world exists before the
    // initialisers below create objects, and it is destroyed last.
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    GameObject* view = UiWorld::Image(canvas, "View", {0, 0}, {400, 200})->GetGameObject();
    GameObject* contentObject = UiWorld::Rect(view, "Content", {0, 0}, {1200, 200});
    RectTransform* content = contentObject->GetComponent<RectTransform>();
    ScrollRect* scroll = view->AddComponent<ScrollRect>();

    ScrollFixture() {
        // Anchored and pivoted at the left edge, so X() is 0 at the start and 400 - 1200 = -800 at
        // the far end.
        content->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1200, 200});
        scroll->SetContent(content);
        scroll->SetVertical(false);
    }
    float X() const { return content->AnchoredPosition().x; }
};

} // namespace

TEST(ScrollView, InertiaCarriesOnAndDecelerates) {
    ScrollFixture f;
    f.w.Inject().Press(ToScreen({100, 0}));
    f.w.Inject().DragTo(ToScreen({-140, 0}), 6); // 40 units per frame: 2400 units/s
    f.w.Inject().Release();
    f.w.Deliver();
    const float released = f.X();
    const float v0 = f.scroll->Velocity().x;
    // The bound sits well below the 2400 units/s of the drag, so the test does not hang on the
    // exact velocity estimate.
    EXPECT_LT(v0, -1000);
    EXPECT_FALSE(f.scroll->IsDragging());

    f.w.app.RunSeconds(0.25);
    const float v1 = f.scroll->Velocity().x;
    EXPECT_LT(f.X(), released);                        // it kept moving
    // 0.135^0.25 is about 0.61. Even from 2400 units/s the quarter second covers only some 470
    // units, so a release near -240 has not yet met the end at -800, which would disturb the
    // ratio.
    EXPECT_NEAR(v1 / v0, std::pow(0.135, 0.25), 0.03); // deceleration rate per second
    f.w.app.RunSeconds(3);
    EXPECT_GE(f.X(), -800.5f); // never beyond the far end for long
    f.w.app.RunSeconds(3);
    // Decay alone would still leave about 0.009 units/s after 6.25 seconds (2400 * 0.135^6.25), so
    // this expects the motion to be brought to a stop, not just to fade.
    EXPECT_EQ(f.scroll->Velocity(), (Vec2{0, 0}));
    EXPECT_NEAR(f.X(), -800, 0.5); // came to rest at the far end
}

TEST(ScrollView, ElasticEndStretchesAndReturns) {
    ScrollFixture f;
    // Without inertia the way back after the release comes from the elastic pull alone, not from a
    // leftover fling.
    f.scroll->SetInertia(false);
    f.w.Inject().Press(ToScreen({0, 0}));
    f.w.Inject().DragTo(ToScreen({300, 0}), 5); // pull the start of the list to the right
    // Runs just the queued frames, with no release among them, so the stretch is measured while
    // the finger still holds the content.
    f.w.app.RunFrames(f.w.Inject().FramesQueued());
    const float stretched = f.X();
    EXPECT_GT(stretched, 20);
    EXPECT_LT(stretched, 300); // rubber resistance: it follows less than the finger
    f.w.Inject().Release();
    f.w.Deliver();
    f.w.app.RunSeconds(1);
    EXPECT_NEAR(f.X(), 0, 0.5);
    EXPECT_NEAR(f.scroll->HorizontalNormalizedPosition(), 0, 1e-3);
}

TEST(ScrollView, NormalizedPositionStopAndDisable) {
    ScrollFixture f;
    // Normalized 0 is the start and 1 the far end, over a travel of 800 units: 0.25 gives -200.
    f.scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(f.X(), -800, 0.01);
    f.scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(f.X(), -200, 0.01);
    EXPECT_NEAR(f.scroll->HorizontalNormalizedPosition(), 0.25f, 1e-4);

    f.scroll->SetVelocity({-500, 0});
    // If the velocity survived this call, ten frames at -500 units/s would carry the content
    // roughly 70 units, far outside the tolerance below.
    f.scroll->StopMovement();
    f.w.app.RunFrames(10);
    EXPECT_NEAR(f.X(), -200, 0.01);

    // Disabled (a card is being dragged out of the list): drags do not move the list.
    f.scroll->SetEnabled(false);
    f.w.Inject().Drag({ToScreen({0, 0}), ToScreen({-200, 0})});
    f.w.Deliver();
    EXPECT_NEAR(f.X(), -200, 0.01);
}

TEST(Toggle, ClickFlipsAndReportsAndShowsCheck) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    Image* background = UiWorld::Image(canvas, "Toggle", {0, 0}, {100, 100});
    Image* check = UiWorld::Image(background->GetGameObject(), "Check", {0, 0}, {50, 50}, false);
    auto* toggle = background->GetGameObject()->AddComponent<Toggle>();
    toggle->SetCheckGraphic(check);
    std::vector<bool> values;
    toggle->OnValueChanged().AddListener([&](bool on) { values.push_back(on); });
    // The toggle starts off, so handing it the check graphic must already hide that graphic,
    // before any click.
    EXPECT_FALSE(check->IsEnabled());

    w.Inject().Tap(ToScreen({0, 0}));
    // Two taps queued together must count as two separate clicks: on, then off again, each
    // reported once and in order.
    w.Inject().Tap(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    // Changes the state and the check but must not call the listener; the count of 2 at the end
    // covers both this and the ignored tap.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->IsEnabled());
    toggle->SetInteractable(false);
    w.Inject().Tap(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(values.size(), 2u);
}

TEST(Button, PressTintAndInteractable) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    Image* image = UiWorld::Image(canvas, "Button", {0, 0}, {100, 100});
    // The state tint multiplies this colour instead of replacing it: pressed gives red 1 * 0.5 =
    // 0.5 and green 0.5 * 0.5 = 0.25.
    image->SetColor({1, 0.5f, 0.5f, 1});
    auto* button = image->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    // With no fade time the tint is complete as soon as the state changes, so exact colours can be
    // checked right after the input.
    colors.fadeDuration = 0;
    colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    // After the release the button may count as highlighted or selected; giving these the normal
    // tint makes the expected colour the same in each case.
    colors.highlighted = colors.selected = colors.normal;
    button->SetColors(colors);
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    w.Inject().Press(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-5);
    EXPECT_NEAR(image->GetColor().g, 0.25f, 1e-5);
    // Set while the pressed tint is on: the release must undo only the tint, and not bring back an
    // alpha remembered from before the press.
    image->SetAlpha(0.4f); // a fade running meanwhile
    w.Inject().Release();
    w.Deliver();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(image->GetColor().g, 0.5f, 1e-5); // back to its own colour, keeping the fade
    EXPECT_NEAR(image->GetColor().a, 0.4f, 1e-5);

    button->SetInteractable(false);
    w.Inject().Tap(ToScreen({0, 0}));
    w.Deliver();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
}

TEST(Slider, ValueRangeFillAndDrag) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    Image* bar = UiWorld::Image(canvas, "Slider", {0, 0}, {400, 40});
    GameObject* area = UiWorld::Rect(bar->GetGameObject(), "Fill Area", {0, 0}, {400, 40});
    GameObject* fill = UiWorld::Rect(area, "Fill", {0, 0}, {0, 0});
    // Stretched over the whole area with no extra size, so the fill's width follows from its
    // anchors alone and the slider can size it by moving the right one.
    fill->GetComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = bar->GetGameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    std::vector<float> seen;
    slider->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });

    struct Case {
        float set, expected;
    };
    // The order matters: the NaN case expects 0 only because the case before it left the slider at
    // 0.
    for (const Case& c : std::vector<Case>{{0.3f, 0.3f}, {1.7f, 1}, {-2, 0}, {NAN, 0}}) {
        slider->SetValue(c.set); // out of range clamps; NaN is ignored
        EXPECT_EQ(slider->Value(), c.expected);
    }
    // One report per real change, carrying the clamped value; the ignored NaN adds none.
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 1, 0}));
    EXPECT_FALSE(fill->IsActiveSelf()) << "an empty bar draws no fill";

    slider->SetValue(0.25f);
    EXPECT_TRUE(fill->IsActiveSelf());
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->AnchorMax().x, 0.25f, 1e-6);
    // A quarter of the 400-wide area.
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->Size().x, 100, 1e-3);

    // The bar is centred at 0 and runs from -200 to 200, so x = 100 is (100 + 200) / 400 = 0.75.
    // The press alone sets the value, without a drag.
    w.Inject().Press(ToScreen({100, 0})); // three quarters along
    w.Deliver();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3);

    // The range has to widen first: in the old range of 0 to 1, 3.6 would clamp to 1 instead of
    // rounding to 4.
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_NEAR(slider->NormalizedValue(), 0.4f, 1e-6);
}

TEST(Layout, HorizontalRowWithPaddingSpacingAndAlignment) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    GameObject* row = UiWorld::Rect(canvas, "Row", {0, 0}, {1000, 300});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the sums below use it.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // Children keep their own sizes and take no share of the free space, which leaves that space
    // for the alignment to distribute.
    group->SetChildControlSize(false, false);
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    UiWorld::Rect(row, "A", {0, 0}, {100, 50});
    UiWorld::Rect(row, "B", {0, 0}, {200, 80});
    // An inactive child must add neither its size nor a spacing; at 999 wide it would upset every
    // number below.
    UiWorld::Rect(row, "Hidden", {0, 0}, {999, 999})->SetActive(false);
    // Lays the row out at once, so the positions can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);

    // Content is 100 + 5 + 200 = 305 wide; the free 1000 - 30 - 305 = 665 split evenly around it.
    auto left = [&](const char* name) {
        const RectTransform* r = row->Find(name)->GetComponent<RectTransform>();
        return r->GetTransform()->LocalPosition().x + r->GetRect().x + 500; // from the row's left edge
    };
    EXPECT_NEAR(left("A"), 10 + 332.5f, 1e-3);
    // B starts after A's width and one spacing: 100 + 5 = 105 further right.
    EXPECT_NEAR(left("B"), 10 + 332.5f + 105, 1e-3);
    // Vertically centred inside the padding: top 30, bottom 40.
    const RectTransform* b = row->Find("B")->GetComponent<RectTransform>();
    const float bTop = b->GetTransform()->LocalPosition().y + b->GetRect().y + b->GetRect().height;
    // The row's top is at +150. B is 80 high in the 230 left by the padding, so its top lies 30 +
    // 75 = 105 below that.
    EXPECT_NEAR(150 - bTop, 30 + (300 - 70 - 80) / 2.0f, 1e-3);
    // Axis 0 is the width: padding 10 + 20 and content 305.
    EXPECT_NEAR(group->TotalSizes(0).preferred, 335, 1e-3);
}

TEST(Layout, VerticalControlsChildSizesAndFitterGrowsContent) {
    UiWorld w;
    GameObject* canvas = UiWorld::Canvas("Canvas", 0);
    GameObject* column = UiWorld::Rect(canvas, "Column", {0, 0}, {300, 100});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    // Expands in width only; the heights stay at what each row prefers.
    group->SetChildForceExpand(true, false);
    auto* fitter = column->AddComponent<ContentSizeFitter>();
    // The column's own height of 100 gives way to the preferred height of its content, 40 + 10 +
    // 60 = 110.
    fitter->SetVerticalFit(FitMode::PreferredSize);
    for (float h : {40.0f, 60.0f}) {
        GameObject* rowObject = UiWorld::Rect(column, "Row" + std::to_string(int(h)), {0, 0}, {10, 10});
        rowObject->AddComponent<LayoutElement>()->SetPreferredHeight(h);
    }
    // Stays out of the layout altogether: it keeps its 10 x 10 and adds neither height nor spacing
    // to the 110.
    GameObject* ignored = UiWorld::Rect(column, "Badge", {0, 0}, {10, 10});
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    w.app.RunFrames(1); // layout roots rebuild after the updates
    EXPECT_NEAR(column->GetComponent<RectTransform>()->Size().y, 110, 1e-3);
    const RectTransform* first = column->Find("Row40")->GetComponent<RectTransform>();
    const RectTransform* second = column->Find("Row60")->GetComponent<RectTransform>();
    EXPECT_EQ(first->Size(), (Vec2{300, 40})); // width expanded to the column
    EXPECT_EQ(second->Size(), (Vec2{300, 60}));
    // The distance between the row centres: 20 and 40 + 10 + 30 = 80 below the column's top.
    EXPECT_NEAR(first->GetTransform()->LocalPosition().y - second->GetTransform()->LocalPosition().y, 60,
                1e-3);
    EXPECT_EQ(ignored->GetComponent<RectTransform>()->Size(), (Vec2{10, 10}));

    // Hiding a row takes its spacing away too, leaving 40, and the next frame must pick this up
    // without an explicit rebuild.
    column->Find("Row60")->SetActive(false);
    w.app.RunFrames(1);
    EXPECT_NEAR(column->GetComponent<RectTransform>()->Size().y, 40, 1e-3);
}
