// Losing a level: the out-of-lives panel one second after the last life, the
// revival for an advert (both lives, a seat prop, and 80 s on a difficult
// level with the countdown running again), and giving up through the fail
// panel, which restarts the level or goes home.
#include "LevelPanelHarness.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/puzzle/panel/DeathPanel.h"
#include "game/ui/BackPanel.h"

namespace seatwise::level_panel {
namespace {

float Currency(CurrencyType type) {
    return LevelSession::World().GetCurrency(type);
}

// The first main level on a difficult map.
int FirstDifficultLevel(WorldModel& world) {
    // Level ids count from 1 up to and including the level count. The result is 0, which is no
    // level, when no map is difficult.
    for (int id = 1; id <= world.LevelCount(); ++id)
        if (world.IsLevelDifficult(id)) return id;
    return 0;
}

TEST(DeathPanel, OpensOneSecondAfterTheLastLifeWithTheNormalReward) {
    LevelSession s;
    s.StartLevel(3);
    GamePanel& panel = LevelSession::Panel();
    panel.SetHP(-1);
    EXPECT_EQ(panel.HPNum, 1);
    EXPECT_FALSE(MainGameControl::Inst()->IsPause());
    panel.SetHP(-1);
    EXPECT_EQ(panel.HPNum, 0);
    EXPECT_TRUE(MainGameControl::Inst()->IsPause()) << "presses are ignored from the last life on";
    s.H().RunSeconds(0.9);
    EXPECT_FALSE(Harness::IsOpen("DeathPanel"));
    s.H().RunSeconds(0.2);
    ASSERT_TRUE(Harness::IsOpen("DeathPanel"));
    EXPECT_EQ(LevelSession::TextOf("DeathPanel", "Root/Title"), DeathPanel::kLivesTitle);
    EXPECT_TRUE(LevelSession::Shown("DeathPanel", "Root/Reward"));
    EXPECT_FALSE(LevelSession::Shown("DeathPanel", "Root/DifficultReward"));
    EXPECT_EQ(s.LevelEnds(), (std::vector<std::pair<std::string, std::string>>{{"3", "false"}}));
}

TEST(DeathPanel, RevivalGivesBothLivesAndASeatPropAndCanBeLostAgain) {
    LevelSession s;
    s.StartLevel(3);
    const float props = Currency(CurrencyType::Prop_Seat);
    s.LoseLives();
    s.H().RunSeconds(1.1);
    s.Tap("DeathPanel", "Root/AddTime");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("DeathPanel"); }, 600));
    GamePanel& panel = LevelSession::Panel();
    EXPECT_EQ(panel.HPNum, 2);
    EXPECT_FLOAT_EQ(panel.HPFade(0), 0.0f);
    EXPECT_FLOAT_EQ(panel.HPFade(1), 0.0f);
    EXPECT_FLOAT_EQ(Currency(CurrencyType::Prop_Seat), props + 1);
    EXPECT_FALSE(MainGameControl::Inst()->IsPause());

    s.LoseLives();
    s.H().RunSeconds(1.1);
    EXPECT_TRUE(Harness::IsOpen("DeathPanel"));
    EXPECT_EQ(s.LevelEnds().size(), 2u) << "each opening reports the loss";
}

TEST(DeathPanel, DifficultLevelRevivesWithEightySecondsAndTheCountdownRuns) {
    LevelSession s;
    s.StartLevel(FirstDifficultLevel);
    s.H().RunSeconds(3.0); // the banner, then the countdown runs
    GamePanel& panel = LevelSession::Panel();
    const float props = Currency(CurrencyType::Prop_Seat);
    panel.SetTime(-panel.GameTime);
    ASSERT_TRUE(Harness::IsOpen("DeathPanel")) << "time out opens the panel at once";
    EXPECT_EQ(LevelSession::TextOf("DeathPanel", "Root/Title"), DeathPanel::kTimeTitle)
        << "both lives are left";
    EXPECT_TRUE(LevelSession::Shown("DeathPanel", "Root/DifficultReward"));
    EXPECT_FALSE(LevelSession::Shown("DeathPanel", "Root/Reward"));
    s.Tap("DeathPanel", "Root/AddTime");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("DeathPanel"); }, 600));
    EXPECT_NEAR(panel.GameTime, 80.0f, 1.0f);
    EXPECT_EQ(panel.HPNum, 2);
    EXPECT_FLOAT_EQ(Currency(CurrencyType::Prop_Seat), props + 1);
    const float after = panel.GameTime;
    s.H().RunSeconds(2.05);
    EXPECT_NEAR(panel.GameTime, after - 2.0f, 0.01f) << "the countdown runs again";
}

// Taps the leave dialog's "back" when the game has that dialog.
void ConfirmLeaving(LevelSession& s) {
    // Does nothing when no dialog is open, so the tests that give up work with and without that
    // extra step.
    if (Harness::IsOpen("BackPanel")) s.Tap("BackPanel", "Root/Back");
}

// The full-screen dims drawn this frame, by the panel they belong to.
std::vector<std::string> DrawnDims() {
    std::vector<std::string> owners;
    for (engine::Canvas* layer : engine::Canvas::LayersInDrawOrder()) {
        for (engine::Graphic* g : layer->GraphicsInDrawOrder()) {
            const engine::GameObject* object = g->GetGameObject();
            if (object->Name() == UIRoot::kDimChild && object->Parent())
                owners.push_back(object->Parent()->Name());
        }
    }
    return owners;
}

TEST(DeathPanel, TheLeaveQuestionHidesTheDialogUnderItAndOneDimIsDrawn) {
    LevelSession s;
    s.StartLevel(4);
    s.LoseLives();
    s.H().RunSeconds(1.1);
    EXPECT_EQ(DrawnDims(), Names{"DeathPanel"});
    s.Tap("DeathPanel", "Root/Back");
    ASSERT_TRUE(Harness::IsOpen("BackPanel"));
    s.H().Run(1);
    EXPECT_EQ(DrawnDims(), Names{"BackPanel"}) << "one dim, the top dialog's";
    EXPECT_FALSE(LevelSession::Shown("DeathPanel", "Root")) << "the dialog below is not drawn";
    EXPECT_TRUE(UIRoot::Inst()->IsCovered(*UIRoot::Inst()->Get<DeathPanel>()));

    s.Tap("BackPanel", "Root/Continue"); // not leaving: the out-of-lives question again
    s.H().Run(1);
    EXPECT_FALSE(Harness::IsOpen("BackPanel"));
    EXPECT_TRUE(LevelSession::Shown("DeathPanel", "Root/AddTime"));
    EXPECT_EQ(DrawnDims(), Names{"DeathPanel"});
    s.Tap("DeathPanel", "Root/AddTime"); // and it still answers
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("DeathPanel"); }, 600));
    EXPECT_EQ(LevelSession::Panel().HPNum, 2);
}

TEST(DeathPanel, GivingUpCostsOneEnergyAndTheFailPanelRestartsTheSameLevel) {
    LevelSession s;
    s.StartLevel(4);
    s.LoseLives();
    s.H().RunSeconds(1.1);
    const float energy = Currency(CurrencyType::Coin);
    s.Tap("DeathPanel", "Root/Back");
    ConfirmLeaving(s);
    s.H().RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Currency(CurrencyType::Coin), energy - 1);
    EXPECT_FALSE(Harness::IsOpen("DeathPanel"));
    ASSERT_TRUE(Harness::IsOpen("FailPanel"));

    const std::size_t loadsBefore = s.H().loads.size();
    s.Tap("FailPanel", "Root/Restart");
    ASSERT_TRUE(s.H().RunUntil(
        [&] { return s.H().loads.size() >= loadsBefore + 2 && LevelSession::InLevel(); }, 600));
    EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 4) << "the same level again";
    EXPECT_EQ(LevelSession::Panel().HPNum, 2);
    EXPECT_FALSE(Harness::IsOpen("FailPanel"));
}

TEST(DeathPanel, TheFailPanelsBackGoesHome) {
    LevelSession s;
    s.StartLevel(4);
    s.LoseLives();
    s.H().RunSeconds(1.1);
    s.Tap("DeathPanel", "Root/Back");
    ConfirmLeaving(s);
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("FailPanel"); }, 30));
    s.Tap("FailPanel", "Root/Back");
    ASSERT_TRUE(s.H().RunUntil(
        [&] { return s.ActiveScene() == "ReadyScene" && Harness::Panels() == Names{"MainPanel"}; }, 300))
        << ::testing::PrintToString(Harness::Panels());
    EXPECT_EQ(DataContral::CurrentLevel(), 4) << "a lost level is not passed";
}

// A level ends once. Props seat persons without a drop, so they can reach the last seat while the
// last life is being lost (its dialog comes a second later), or win while a wrong drop that takes the
// last life is still shaking: whichever result came first stands, and no second panel follows.
TEST(DeathPanel, ALevelEndsOnceWhenAPropSeatsTheLastPersonAroundTheLastLife) {
    struct Case {
        const char* name;
        std::function<void(LevelSession&)> play;
        const char* result; // the panel the level ends with
    };
    const Case cases[] = {
        {"the props seat everyone during the second before the out-of-lives dialog",
         [](LevelSession& s) {
             s.LoseLives();
             s.H().RunSeconds(0.3);
             s.SeatEveryone();
         },
         "DeathPanel"},
        {"the last life goes after the level is won",
         [](LevelSession& s) {
             LevelSession::Panel().SetHP(-1);
             s.SeatEveryone();
             s.H().Run(2);
             LevelSession::Panel().SetHP(-1);
         },
         "FinishPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSession s;
        s.StartLevel(3);
        c.play(s);
        s.H().RunSeconds(1.5);
        EXPECT_EQ(Harness::IsOpen("DeathPanel"), std::string(c.result) == "DeathPanel")
            << ::testing::PrintToString(Harness::Panels());
        EXPECT_EQ(Harness::IsOpen("FinishPanel"), std::string(c.result) == "FinishPanel")
            << ::testing::PrintToString(Harness::Panels());
        EXPECT_EQ(s.LevelEnds().size(), 1u);
    }
}

} // namespace
} // namespace seatwise::level_panel
