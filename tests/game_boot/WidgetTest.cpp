// The shared widgets' behaviour as players meet it: held buttons, lit
// buttons, the short message, the currency rows and the full marker.
#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/ButtonHelper.h"
#include "game/ui/CurrencyTip.h"
#include "game/ui/CustomButton.h"
#include "game/ui/LongPressButton.h"
#include "game/ui/ProgressUI.h"
#include "game/ui/TipPanel.h"

namespace seatwise::boot {
namespace {

// Checks single widgets, taken from one test prefab or created on the spot, and the short message
// panel opened through UIRoot. SetUp hangs the prefab under the interface root, gives it its own
// canvas and raycaster so that injected presses can reach it, and runs a frame before a test
// touches it. Tests fetch a widget by path, change it directly or through input, and let frames
// pass where the effect is timed. Widget returns null for an unknown path as well as for a missing
// component, so its result is asserted first.
class WidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        widgets = engine::Prefabs::Instantiate("Widgets/Widgets", ui->RootTra());
        ASSERT_TRUE(widgets);
        widgets->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
        widgets->AddComponent<engine::GraphicRaycaster>();
        Run(1);
    }
    template <typename T> T* Widget(const char* path) {
        engine::GameObject* o = widgets->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::GameObject* widgets = nullptr;
};

TEST_F(WidgetTest, HeldButtonRepeatsAfterTwoSecondsEverFasterAndReleaseResets) {
    auto* hold = Widget<LongPressButton>("Hold");
    ASSERT_TRUE(hold);
    std::vector<double> clicks;
    hold->OnClick().AddListener([&] { clicks.push_back(app.GetTime().ScaledTime()); });
    const double start = app.GetTime().ScaledTime();
    input.Injector().Press(ScreenPoint(*hold->GetGameObject()));
    RunSeconds(2.5);
    ASSERT_GE(clicks.size(), 3u);
    // A hold of just two seconds has not clicked yet: the first click comes at about 2.2 s.
    EXPECT_GT(clicks[0] - start, 2.15);
    EXPECT_LT(clicks[0] - start, 2.25);
    // Starts at 2 because comparing two neighbouring gaps takes three clicks. Clicks fall on
    // frames, so equal gaps are allowed, and 1e-6 absorbs rounding.
    for (std::size_t i = 2; i < clicks.size(); ++i) {
        EXPECT_LE(clicks[i] - clicks[i - 1], clicks[i - 1] - clicks[i - 2] + 1e-6)
            << "repeats never slow down";
    }
    EXPECT_LT(hold->TrigerEvtTime, LongPressButton::kFirstInterval);
    input.Injector().Release();
    Run(2);
    // Release must restore both the interval and the held time, or the next press would start out
    // already fast.
    EXPECT_FLOAT_EQ(hold->TrigerEvtTime, LongPressButton::kFirstInterval);
    EXPECT_FLOAT_EQ(hold->LongPressTimeValue, 0.0f);
}

TEST_F(WidgetTest, LitButtonLosesItsShineSoonAfterItStopsBeingInteractable) {
    auto* button = Widget<engine::Button>("Lit");
    auto* image = Widget<engine::Image>("Lit");
    ASSERT_TRUE(button && image && image->GetMaterial());
    Run(2);
    EXPECT_TRUE(image->GetMaterial()->IsShining());
    // The check rides one of five update lanes served one per 0.02 s of game time, so it comes
    // round every 0.1 s at best and every sixth to tenth frame at 60 frames per second.
    button->SetInteractable(false);
    // 12 frames, more than the ten the check may take to come round.
    RunSeconds(0.2);
    EXPECT_FALSE(image->GetMaterial()->IsShining());
    button->SetInteractable(true);
    RunSeconds(0.2);
    EXPECT_TRUE(image->GetMaterial()->IsShining());
}

TEST_F(WidgetTest, ShortMessageRunsItsCallbackAfterItsTimeUnlessTappedAway) {
    int calls = 0;
    TipPanel* tip = ui->Add<TipPanel>();
    ASSERT_TRUE(tip);
    tip->Show("已领取", [&] { ++calls; });
    // Brackets the message's time: 1.7 s is too early, 1.9 s in total is past it.
    RunSeconds(1.7);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ui->Get<TipPanel>());
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ui->Get<TipPanel>());

    tip = ui->Add<TipPanel>();
    tip->Show("已领取", [&] { ++calls; });
    RunSeconds(0.5);
    Tap(*tip->GetGameObject()->Find("Image"));
    EXPECT_FALSE(ui->Get<TipPanel>()) << "a tap closes it early";
    // Longer than the message would have lived, so a timer that survived the tap would have raised
    // calls to 2.
    RunSeconds(2);
    EXPECT_EQ(calls, 1) << "and the callback never runs";
}

TEST_F(WidgetTest, CurrencyRowsHideEmptyAmountsAndFillTheFirstRowFirst) {
    auto* tip = Widget<CurrencyTip>("Currency");
    ASSERT_TRUE(tip);
    // The zero hides entry 1, which then takes no place in a row: 5 and 7 share the first, 9 goes
    // to the second.
    tip->RefreshData({5, 0, 7, 9});
    auto parentOf = [&](int i) {
        return tip->Currents()[static_cast<std::size_t>(i)].Get()->GetGameObject()->Parent();
    };
    auto textOf = [&](int i) { return tip->Currents()[static_cast<std::size_t>(i)].Get()->GetText(); };
    EXPECT_FALSE(tip->Currents()[1].Get()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(parentOf(0), tip->Group(0));
    EXPECT_EQ(parentOf(2), tip->Group(0));
    EXPECT_EQ(parentOf(3), tip->Group(1));
    EXPECT_EQ(textOf(0), "5");
    EXPECT_EQ(textOf(3), "9");

    // Entry 1 comes back and entry 3 is hidden now. The 20 is written in green behind the
    // shortened first amount, not summed into it.
    tip->RefreshData({1500, 3, 0, 0}, 20);
    EXPECT_EQ(textOf(0), "1.5K<color=#00ff00>(+20)</color>");
    EXPECT_EQ(parentOf(1), tip->Group(0)) << "rows are rebuilt from scratch";
    EXPECT_FALSE(tip->Currents()[3].Get()->GetGameObject()->IsActiveSelf());
}

TEST_F(WidgetTest, FullMarkerShowsOnlyAtExactlyOne) {
    auto* bar = Widget<ProgressUI>("Bar");
    ASSERT_TRUE(bar && bar->Full());
    // The order matters: 0.999 must not round up to full, and 0.2 after 1.0 shows that the marker
    // goes away again.
    for (auto [value, shown] :
         std::vector<std::pair<float, bool>>{{0.5f, false}, {0.999f, false}, {1.0f, true}, {0.2f, false}}) {
        SCOPED_TRACE(value);
        bar->RefreshValue(value);
        EXPECT_EQ(bar->Full()->GetGameObject()->IsActiveSelf(), shown);
        EXPECT_FLOAT_EQ(bar->Fast()->Value(), value);
        EXPECT_FLOAT_EQ(bar->Slow()->Value(), 1.0f);
    }
    bar->RefreshValue(3, 4);
    EXPECT_EQ(widgets->Find("Bar/ProgressScale")->GetComponent<engine::Text>()->GetText(), "3/4");
}

TEST_F(WidgetTest, CustomButtonReportsEachChangeOfItsInteractableState) {
    engine::GameObject* object = engine::GameObject::Create("Custom", widgets);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<CustomButton>();
    std::vector<bool> on, off;
    button->onInteractableOn.AddListener([&](bool v) { on.push_back(v); });
    button->onInteractableOff.AddListener([&](bool v) { off.push_back(v); });
    Run(1);
    button->SetInteractable(false);
    Run(1);
    // Looks at the last report only, since the first frame may have sent one already. The two
    // events carry opposite values: the on event gets the new state, the off event its negation.
    ASSERT_FALSE(on.empty());
    EXPECT_FALSE(on.back());
    EXPECT_TRUE(off.back());
    button->SetInteractable(true);
    Run(1);
    EXPECT_TRUE(on.back());
    EXPECT_FALSE(off.back());
}

} // namespace
} // namespace seatwise::boot
