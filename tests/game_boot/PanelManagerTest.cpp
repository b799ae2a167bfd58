// The panel manager: opening, layering, closing, the back-to-home event and
// its queued actions, the canvas scale, and the pop-up opening.
#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/ui/ButtonHelper.h"

namespace seatwise::boot {
namespace {

// Drives the interface root by adding and closing panels by type, then checks the open names, the
// sort layers, the raised events and the drawn alpha or scale. Frames advance only through Run and
// RunSeconds, which matters because panel destruction, queued back actions, fades and injected
// taps complete on later frames. Counters and log observers have to be in place before the call
// they measure. Here the second Add must find the hidden panel and show it, so the pointer, init
// count, event count and layer all stay the same.
TEST_F(UiTest, SamePanelTwiceIsOnePanelInitialisedOnce) {
    auto added = Count(Events::OnNewPanelAdd);
    ShopPanel* first = ui->Add<ShopPanel>();
    ASSERT_TRUE(first);
    const int layer = first->GetCurrentSortLayer();
    first->Hide();
    ShopPanel* second = ui->Add<ShopPanel>();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->GetGameObject()->IsActiveSelf()) << "the second Add shows it again";
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(*added, 1);
    EXPECT_EQ(second->GetCurrentSortLayer(), layer);
    EXPECT_EQ(ui->OpenPanelNames(), (Names{"ShopPanel"}));
}

TEST_F(UiTest, LayersOnlyGrowAndEveryOpeningIsAFreshObject) {
    APanel* a = ui->Add<APanel>();
    ASSERT_TRUE(a);
    const int first = a->GetCurrentSortLayer();
    // A Ref turns null once its panel is destroyed, so it can still be asked after the close; the
    // raw pointer cannot. The frame run after Close lets the destruction finish.
    engine::Ref<APanel> old(a);
    ui->Close<APanel>(true);
    Run(1);
    EXPECT_TRUE(old.IsNull()) << "closing destroys the panel";
    APanel* again = ui->Add<APanel>();
    // Each opening takes the next layer, 3 above the last: first, first + 3, first + 6. Closing
    // both panels leaves the counter at first + 6, so the final Add gets first + 9.
    EXPECT_EQ(again->GetCurrentSortLayer(), first + 3);
    EXPECT_EQ(again->inits, 1);
    ShopPanel* shop = ui->Add<ShopPanel>();
    EXPECT_EQ(shop->GetCurrentSortLayer(), first + 6);
    EXPECT_EQ(shop->GetComponent<engine::Canvas>()->SortingOrder(), first + 6);
    ui->Close<ShopPanel>(true);
    ui->Close<APanel>(true);
    EXPECT_EQ(ui->currentUILayer, first + 6) << "closing never lowers the counter";
    EXPECT_EQ(ui->Add<APanel>()->GetCurrentSortLayer(), first + 9);
}

TEST_F(UiTest, MissingOrBrokenPanelResourceChangesNothing) {
    ui->Add<APanel>();
    const int layer = ui->currentUILayer;
    // Taken with only APanel open. A failed Add must neither use up a layer nor leave a child
    // under the root.
    const std::size_t children = ui->RootTra()->ChildCount();
    {
        Problems problems;
        EXPECT_EQ(ui->Add<MissingPanel>(), nullptr);
        EXPECT_EQ(problems.lines.size(), 1u) << "one line";
        EXPECT_EQ(problems.Count("UI/MissingPanel"), 1);
    }
    {
        Problems problems;
        EXPECT_EQ(ui->Add<NoComponentPanel>(), nullptr);
        EXPECT_EQ(problems.Count("NoComponentPanel"), 1);
    }
    // Gives a frame for anything the failed opens discarded to be gone before the children are
    // counted.
    Run(1);
    EXPECT_EQ(ui->OpenPanelNames(), (Names{"APanel"}));
    EXPECT_EQ(ui->currentUILayer, layer);
    EXPECT_EQ(ui->RootTra()->ChildCount(), children);
    ui->Close<MissingPanel>(true); // not open: nothing at all
    EXPECT_EQ(ui->OpenPanelNames(), (Names{"APanel"}));
}

TEST_F(UiTest, BackToHomeIsRaisedOnlyWhenHomeIsAloneOrUnderTheTutorial) {
    struct Case {
        const char* name;
        std::function<void(UIRoot&)> open;
        bool raised;
    };
    // Every case opens ShopPanel last, because that is the one closed; the result depends on what
    // remains. Home alone, or home with the tutorial, raises the event; home with APanel, or
    // APanel alone, does not.
    const std::vector<Case> cases = {
        {"home and a pop-up",
         [](UIRoot& u) {
             u.Add<HomeStandIn>();
             u.Add<ShopPanel>();
         },
         true},
        {"home, tutorial, pop-up",
         [](UIRoot& u) {
             u.Add<HomeStandIn>();
             u.Add<TutorialStandIn>();
             u.Add<ShopPanel>();
         },
         true},
        {"home and two others",
         [](UIRoot& u) {
             u.Add<HomeStandIn>();
             u.Add<APanel>();
             u.Add<ShopPanel>();
         },
         false},
        {"no home",
         [](UIRoot& u) {
             u.Add<APanel>();
             u.Add<ShopPanel>();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*ui);
        // Subscribed after the panels are open, so only the close below is counted.
        auto back = Count(Events::OnBackMainPanel);
        int backLines = 0;
        engine::Log::SetObserver(
            [&](engine::LogLevel, std::string_view line) { backLines += line == "Back!"; });
        ui->Close<ShopPanel>(true);
        // The observer holds a reference to this iteration's backLines, so it must be removed
        // before that variable goes out of scope.
        engine::Log::SetObserver(nullptr);
        EXPECT_EQ(*back, c.raised ? 1 : 0);
        EXPECT_EQ(backLines, c.raised ? 1 : 0);
        for (const std::string& name : ui->OpenPanelNames())
            ui->ClosePanelByName(name, true);
        // The cases share one root, so panels and listeners are cleared and a frame is run before
        // the next case opens its own.
        EvtDispatcher::RemoveAllListener();
        Run(1);
    }
}

TEST_F(UiTest, QueuedBackEventsRunOneFrameAfterEachReturnHome) {
    ui->Add<HomeStandIn>();
    std::vector<int> ran;
    ui->AddBackEvts([&] { ran.push_back(0); });
    EXPECT_EQ(ran, (std::vector<int>{0})) << "already home: at once";
    ui->Add<ShopPanel>();
    // With the shop open, home is covered, so these two wait in the queue instead of running at
    // once.
    ui->AddBackEvts([&] { ran.push_back(1); });
    ui->AddBackEvts([&] { ran.push_back(2); });
    EXPECT_EQ(ui->PendingBackEvts(), 2u);
    ui->Close<ShopPanel>(true);
    EXPECT_EQ(ran.size(), 1u) << "not in the closing frame";
    Run(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    // Three more frames without a new return home must not release action 2; it takes another open
    // and close of the shop.
    Run(3);
    EXPECT_EQ(ran.size(), 2u) << "one action per return";
    ui->Add<ShopPanel>();
    ui->Close<ShopPanel>(true);
    Run(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(UiTest, WithoutCanShowPanelHomeIsNeverReportedAndActionsStayQueued) {
    ui->Add<HomeStandIn>();
    ui->Add<ShopPanel>();
    // Cleared once both panels are open, so the close below would otherwise count as a return
    // home, as in the cases above.
    UIRoot::CanShowPanel = false;
    auto back = Count(Events::OnBackMainPanel);
    bool ran = false;
    ui->AddBackEvts([&] { ran = true; });
    ui->Close<ShopPanel>(true);
    Run(2);
    EXPECT_EQ(*back, 0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ui->PendingBackEvts(), 1u);
}

TEST_F(UiTest, CanvasFitsTheScreenHeight) {
    struct Case {
        engine::Vec2 screen;
        float scale, widthScale;
    };
    // Scale is screen height over 2340, and WidthScale is its inverse here because the width stays
    // 1080. At 1920 high the scale is about 0.82, so 1080 pixels span 1080 * 2340 / 1920 = 1316.25
    // canvas units.
    for (const Case& c :
         {Case{{1080, 2340}, 1.0f, 1.0f}, Case{{1080, 1920}, 1920.0f / 2340, 2340.0f / 1920}}) {
        SCOPED_TRACE(c.screen.y);
        SetScreen(c.screen);
        Run(1);
        EXPECT_FLOAT_EQ(ui->ScaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(ui->WidthScale, c.widthScale);
        EXPECT_FLOAT_EQ(ui->RootCanvas()->ScaleFactor(), c.scale) << "the canvas draws at that scale";
    }
}

TEST_F(UiTest, PopupFadesItsBackgroundInAndClosesOnATapOutside) {
    ShopPanel* shop = ui->Add<ShopPanel>();
    auto* background = shop->GetGameObject()->Find("BackGround")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(background->Alpha(), 0.0f);
    RunSeconds(0.25);
    // Halfway through a fade from 0 to 0.6 over about 0.5 s. The tolerance of 0.03 equals 25 ms of
    // that fade, which absorbs frame rounding.
    EXPECT_NEAR(background->Alpha(), 0.3f, 0.03f);
    RunSeconds(0.3);
    EXPECT_NEAR(background->Alpha(), 0.6f, 0.005f);
    Tap(*shop->GetGameObject()->Find("Root/Buy"));
    EXPECT_EQ(ui->OpenPanelNames(), (Names{"ShopPanel"})) << "a tap on the dialog keeps it";
    input.Injector().Tap({40, 40});
    // Injected input is played over several frames, so the whole queue is run, plus one frame for
    // the result.
    Run(input.Injector().FramesQueued() + 1);
    EXPECT_TRUE(ui->OpenPanelNames().empty()) << "a tap on the background closes it";
}

TEST_F(UiTest, MaskFadesLinearlyAndRunsItsAction) {
    bool done = false;
    ui->SetMask(1.0f, 0.5f, [&] { done = true; });
    RunSeconds(0.25);
    // Half of the 0.5 s fade gives alpha 0.5; the action must wait until the fade reaches its
    // target.
    EXPECT_NEAR(ui->MaskImg()->Alpha(), 0.5f, 0.04f);
    EXPECT_FALSE(done);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ui->MaskImg()->Alpha(), 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(UiTest, OpeningAPanelGivesPressFeedbackToEveryButtonButTheBackground) {
    std::vector<std::string> lines;
    engine::Log::SetObserver([&](engine::LogLevel, std::string_view line) {
        // Keeps only the lines containing "---", which name a panel and the button given feedback.
        // One such line after two walks shows that the second added nothing.
        if (line.find("---") != std::string_view::npos) lines.emplace_back(line);
    });
    ShopPanel* shop = ui->Add<ShopPanel>();
    shop->ButtonAdd(); // a second walk adds nothing
    engine::Log::SetObserver(nullptr);
    EXPECT_TRUE(shop->GetGameObject()->Find("Root/Buy")->GetComponent<ButtonHelper>());
    EXPECT_FALSE(shop->GetGameObject()->Find("BackGround")->GetComponent<ButtonHelper>());
    EXPECT_EQ(lines, (std::vector<std::string>{"ShopPanel---Buy"}));
}

TEST_F(UiTest, ScreenPointsMapOntoThePanelPlane) {
    struct Case {
        engine::Vec2 screen, expected;
    };
    SetScreen({540, 1170}); // half the reference size: one canvas unit is half a pixel
    Run(1);
    // Expected is the offset from the screen centre divided by the scale of 0.5, with y flipped to
    // point up. For pixel (0, 0): x = (0 - 270) / 0.5 = -540 and y = (585 - 0) / 0.5 = 1170.
    for (const Case& c :
         {Case{{270, 585}, {0, 0}}, Case{{0, 0}, {-540, 1170}}, Case{{540, 1170}, {540, -1170}}}) {
        const engine::Vec3 p = ui->ScreenToUI(c.screen);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
    }
}

} // namespace
} // namespace seatwise::boot
