// The skip offer: a main level lost twice in a row gets a "skip" choice on the
// fail panel, whose advert passes the level and starts the next one at once.
#include "LevelPanelHarness.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/panel/FailPanel.h"

namespace seatwise::level_panel {
namespace {

// Both lives lost, then giving up through the leave dialog: the fail panel.
void LoseAndGiveUp(LevelSession& s) {
    s.LoseLives();
    s.H().RunSeconds(1.1);
    s.Tap("DeathPanel", "Root/Back");
    if (Harness::IsOpen("BackPanel")) s.Tap("BackPanel", "Root/Back");
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("FailPanel"); }, 30));
}

// The fail panel's restart, until the level is up again.
void Restart(LevelSession& s) {
    LevelSession::SetCurrency(CurrencyType::Coin, 3);
    s.Tap("FailPanel", "Root/Restart");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("FailPanel") && LevelSession::InLevel(); }, 600));
    s.H().RunSeconds(0.6);
}

TEST(SkipOffer, SecondLossInARowOffersTheSkipWhoseAdvertStartsTheNextLevel) {
    LevelSession s;
    s.StartLevel(4);
    LoseAndGiveUp(s);
    EXPECT_FALSE(LevelSession::Shown("FailPanel", "Root/Skip")) << "not after the first loss";

    Restart(s);
    LoseAndGiveUp(s);
    ASSERT_TRUE(LevelSession::Shown("FailPanel", "Root/Skip")) << "the second loss in a row offers it";
    // It stands under the card, clear of its frame, and on the screen.
    {
        const auto box = [](const char* path) {
            return Harness::PanelChild("FailPanel", path)
                ->GetComponent<engine::RectTransform>()
                ->WorldCorners();
        };
        const auto card = box("Root"), skip = box("Root/Skip");
        const engine::Canvas* canvas = Harness::PanelChild("FailPanel", "Root")
                                           ->GetComponentInParent<engine::Canvas>(true)
                                           ->RootCanvas();
        EXPECT_LT(skip[1].y, card[0].y - 20) << "a gap between the card and the skip button";
        EXPECT_GT(skip[0].y, -canvas->CanvasSize().y / 2);
    }

    // Without energy the next level could not start: the empty-energy panel comes first.
    LevelSession::SetCurrency(CurrencyType::Coin, 0);
    s.Tap("FailPanel", "Root/Skip");
    EXPECT_TRUE(Harness::IsOpen("BaconEmptyPanel"));
    EXPECT_FALSE(Harness::IsOpen("SkipPanel"));
    UIRoot::Inst()->ClosePanelByName("BaconEmptyPanel", true);
    s.H().Run(1);

    LevelSession::SetCurrency(CurrencyType::Coin, 1);
    s.Tap("FailPanel", "Root/Skip");
    ASSERT_TRUE(Harness::IsOpen("SkipPanel"));
    s.H().RunSeconds(0.7);
    const std::size_t loadsBefore = s.H().loads.size();
    s.Tap("SkipPanel", "Root/ADButton");
    ASSERT_TRUE(
        s.H().RunUntil([&] { return s.H().loads.size() > loadsBefore && LevelSession::InLevel(); }, 600))
        << ::testing::PrintToString(Harness::Panels());
    EXPECT_EQ(s.H().loads.back().scene, "MainScene") << "straight into the level scene";
    EXPECT_EQ(DataContral::CurrentLevel(), 5) << "the main line passed the lost level";
    EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 5);
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "GamePanel"}))
        << "the result panels went with the level";
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), 1) << "the skip itself costs no energy";

    s.H().RunSeconds(0.6);
    LoseAndGiveUp(s);
    EXPECT_FALSE(LevelSession::Shown("FailPanel", "Root/Skip")) << "the next level starts a new count";
}

TEST(SkipOffer, AWinBetweenTwoLossesEndsTheRun) {
    LevelSession s;
    s.StartLevel(4);
    LoseAndGiveUp(s);
    Restart(s);
    s.WinLevel();
    // The level road wraps, so the same level number may come round again: a win clears the count.
    LevelSession::World().SetLevel(4);
    s.H().RunSeconds(1.2); // the fireworks before the card
    s.Tap("FinishPanel", "Root/Next");
    ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::InLevel(); }, 600));
    s.H().RunSeconds(0.6);
    ASSERT_EQ(DataContral::CurrentLevel(), 4);
    LoseAndGiveUp(s);
    EXPECT_FALSE(LevelSession::Shown("FailPanel", "Root/Skip")) << "one loss since the win";
}

} // namespace
} // namespace seatwise::level_panel
