// The win screen on real levels: the story progress and the reward button it
// offers first depend on the level, the progress moves on once as it opens,
// the plain reward lands 20 diamonds, the advert reward 100, "next" starts the
// next level without a reward.
#include "LevelPanelHarness.h"

#include "engine/ui/RectTransform.h"

namespace seatwise::level_panel {
namespace {

// Read from the current world on every call, so a value kept in `before` is a snapshot that later
// calls can be compared with.
float Diamonds() {
    return LevelSession::World().GetCurrency(CurrencyType::Diamond);
}

// The card's rows in canvas units: the bottom edge of one, the top edge of the next.
float Bottom(const char* path) {
    // Corner 0 is the bottom left and corner 1, used by Top, the top left; y grows upwards, so a
    // higher row has the larger value. A path that finds nothing gives 0 instead of failing.
    engine::GameObject* object = Harness::PanelChild("FinishPanel", path);
    return object ? object->GetComponent<engine::RectTransform>()->WorldCorners()[0].y : 0.0f;
}
float Top(const char* path) {
    engine::GameObject* object = Harness::PanelChild("FinishPanel", path);
    return object ? object->GetComponent<engine::RectTransform>()->WorldCorners()[1].y : 0.0f;
}

// One row of the table below. `scale` and `left` are compared only when `plotShown` is true, so
// level 11 leaves them empty.
struct FinishCase {
    int level;
    bool plotShown;
    const char* scale;
    const char* left; // levels left before the story mode, as shown
    bool advertFirst;
};

// The story block counts up to level 10: winning 3 shows "3 / 10" with 10 - 3 = 7 left, winning 4
// leaves 6, and at 11 the block is gone. Each row gets a session of its own, so no progress or
// diamonds carry over from the row before.
TEST(FinishPanel, StoryProgressAndFirstRewardFollowTheLevelWon) {
    for (const FinishCase& c :
         {FinishCase{3, true, "3 / 10", ">7<", false}, FinishCase{4, true, "4 / 10", ">6<", true},
          FinishCase{11, false, "", "", true}}) {
        SCOPED_TRACE(c.level);
        LevelSession s;
        s.StartLevel(c.level);
        // Taken before the win, so the last check of the loop also covers anything the win itself
        // might have paid.
        const float before = Diamonds();
        s.WinLevel();
        EXPECT_EQ(DataContral::CurrentLevel(), c.level + 1) << "advanced once, as the panel opened";
        EXPECT_EQ(s.LevelEnds(),
                  (std::vector<std::pair<std::string, std::string>>{{std::to_string(c.level), "true"}}));
        EXPECT_FALSE(LevelSession::Shown("FinishPanel", "Root")) << "fireworks first";
        s.H().RunSeconds(1.1);
        EXPECT_TRUE(LevelSession::Shown("FinishPanel", "Root"));
        EXPECT_EQ(LevelSession::Shown("FinishPanel", "Root/Plot"), c.plotShown);
        // Between the praise and the reward toggle lies the story block, or no gap where it was.
        const float gap = Bottom("Root/Game_Finish/Info") - Top("Root/Double");
        // With the block shown, the gap must be larger than the block's own height, so it fits
        // without touching its neighbours. With it hidden, the rows have to close up to less than
        // 120 units.
        if (c.plotShown) {
            EXPECT_GT(gap, Top("Root/Plot") - Bottom("Root/Plot"));
        } else {
            EXPECT_LT(gap, 120.0f);
        }
        EXPECT_GT(Bottom("Root/Next"), Bottom("Root")) << "the last row stays on the card";
        if (c.plotShown) {
            EXPECT_EQ(LevelSession::TextOf("FinishPanel", "Root/Plot/PlotScale"), c.scale);
            // The angle brackets around the digit pin the whole number: ">7<" does not match
            // inside "17".
            EXPECT_NE(LevelSession::TextOf("FinishPanel", "Root/Plot/PlotInfo").find(c.left),
                      std::string::npos);
        }
        // The two reward buttons exclude each other: exactly one is offered at first.
        EXPECT_EQ(LevelSession::Shown("FinishPanel", "Root/ADButton"), c.advertFirst);
        EXPECT_EQ(LevelSession::Shown("FinishPanel", "Root/Get"), !c.advertFirst);
        // TextOf reads a label whether or not it is visible, so both amounts are checked although
        // one of the buttons is hidden.
        EXPECT_EQ(LevelSession::TextOf("FinishPanel", "Root/Get/Num"), "+20");
        EXPECT_EQ(LevelSession::TextOf("FinishPanel", "Root/ADButton/ADNum"), "+100");
        EXPECT_FLOAT_EQ(Diamonds(), before) << "nothing is paid before a reward is taken";
    }
}

// The checks follow one timeline counted from the tap: nothing paid at 0.9 s, 20 diamonds at 1.3 s
// with the panel still open, both panels gone at 1.6 s.
TEST(FinishPanel, PlainRewardLandsTwentyDiamondsThenGoesHome) {
    LevelSession s;
    s.StartLevel(3);
    s.WinLevel();
    s.H().RunSeconds(1.1);
    const float before = Diamonds();
    s.Tap("FinishPanel", "Root/Get");
    EXPECT_TRUE(LevelSession::Shown("FinishPanel", "Mask")) << "further taps are blocked";
    s.H().RunSeconds(0.9);
    EXPECT_FLOAT_EQ(Diamonds(), before) << "the diamonds are still flying";
    s.H().RunSeconds(0.4);
    EXPECT_FLOAT_EQ(Diamonds(), before + 20);
    EXPECT_TRUE(Harness::IsOpen("FinishPanel")) << "home follows 1.5 s after the tap";
    s.H().RunSeconds(0.3);
    EXPECT_FALSE(Harness::IsOpen("FinishPanel"));
    EXPECT_FALSE(Harness::IsOpen("GamePanel"));
    ASSERT_TRUE(s.H().RunUntil(
        [&] { return s.ActiveScene() == "ReadyScene" && Harness::Panels() == Names{"MainPanel"}; }, 240))
        << ::testing::PrintToString(Harness::Panels());
    // Repeated after the scene change, because a second payment on the way home would not show in
    // the earlier check.
    EXPECT_FLOAT_EQ(Diamonds(), before + 20) << "paid once";
    EXPECT_EQ(DataContral::CurrentLevel(), 4);
}

TEST(FinishPanel, AdvertRewardPaysOneHundred) {
    LevelSession s;
    s.StartLevel(5);
    s.WinLevel();
    s.H().RunSeconds(1.1);
    const float before = Diamonds();
    s.Tap("FinishPanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([&] { return Diamonds() > before; }, 600))
        << "the advert pays and the diamonds land";
    // Checked as soon as the balance rises at all, so the hundred has to arrive in one step and
    // not in parts.
    EXPECT_FLOAT_EQ(Diamonds(), before + 100);
    ASSERT_TRUE(
        s.H().RunUntil([&] { return s.ActiveScene() == "ReadyScene" && Harness::IsOpen("MainPanel"); }, 300));
    EXPECT_FLOAT_EQ(Diamonds(), before + 100);
}

TEST(FinishPanel, WithoutAnAdvertTheAdvertButtonIsDeadAndThePlainRewardRemains) {
    LevelSession s(/*fillRate=*/0.0);
    s.StartLevel(5);
    s.WinLevel();
    s.H().RunSeconds(1.1);
    const float before = Diamonds();
    EXPECT_TRUE(LevelSession::Shown("FinishPanel", "Root/ADButton/UnActive"));
    s.Tap("FinishPanel", "Root/ADButton");
    // Longer than the 1.6 s in which a taken reward lands and closes the panel, so a payment
    // started by the dead button would show here.
    s.H().RunSeconds(2.0);
    EXPECT_TRUE(Harness::IsOpen("FinishPanel"));
    EXPECT_FLOAT_EQ(Diamonds(), before);
    s.Tap("FinishPanel", "Root/Double/Background"); // the toggle off: the plain reward instead
    ASSERT_TRUE(LevelSession::Shown("FinishPanel", "Root/Get"));
    EXPECT_FALSE(LevelSession::Shown("FinishPanel", "Root/ADButton"));
    s.Tap("FinishPanel", "Root/Get");
    // The same moment after the tap at which the plain reward has landed in the test above, before
    // the panel leaves.
    s.H().RunSeconds(1.3);
    EXPECT_FLOAT_EQ(Diamonds(), before + 20);
}

TEST(FinishPanel, NextStartsTheNextLevelWithoutReward) {
    LevelSession s;
    s.StartLevel(3);
    s.WinLevel();
    s.H().RunSeconds(1.1);
    const float before = Diamonds();
    // Loads made so far, so that the two entries from this index on are the ones "next" caused.
    const std::size_t loadsBefore = s.H().loads.size();
    s.Tap("FinishPanel", "Root/Next");
    EXPECT_FALSE(Harness::IsOpen("FinishPanel"));
    // Both conditions are needed: the load count keeps the level just won from satisfying the
    // wait, and InLevel holds on until the new level has all its persons. Passing it also makes
    // the two indexes below valid.
    ASSERT_TRUE(
        s.H().RunUntil([&] { return s.H().loads.size() >= loadsBefore + 2 && LevelSession::InLevel(); }, 600))
        << "home, which starts the level by itself";
    EXPECT_EQ(s.H().loads[loadsBefore].scene, "ReadyScene");
    EXPECT_EQ(s.H().loads[loadsBefore + 1].scene, "MainScene");
    EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 4);
    // The flag must be down again by the time the level is running.
    EXPECT_FALSE(DataContral::Options().IsStartFast);
    EXPECT_FLOAT_EQ(Diamonds(), before);
}

} // namespace
} // namespace seatwise::level_panel
