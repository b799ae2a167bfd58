// The platform's back key with each panel that can be on top: it takes the
// panel's least costly way out, and never leaves the player on a finished
// board (won, or lost and not revived) with nothing over it.
#include "LevelPanelHarness.h"

#include "game/puzzle/panel/NoDiamondPanel.h"
#include "game/puzzle/panel/NoHPPanel.h"
#include "game/puzzle/panel/PropPanel.h"
#include "game/puzzle/panel/SkipPanel.h"
#include "game/sdk/HouseAdvert.h"

namespace seatwise::level_panel {
namespace {

std::string Top() {
    const Names open = Harness::Panels();
    return open.empty() ? std::string() : open.back();
}

bool OnFinishedBoardWithNoPanel() {
    MainGameControl* control = MainGameControl::Inst();
    if (!control || Top() != "GamePanel") return false;
    bool won = true;
    for (const auto& p : control->AllPerson())
        won = won && p->IsComplete();
    const bool lost = LevelSession::Panel().HPNum == 0 && control->IsPause();
    return won || lost;
}

void LoseLevel(LevelSession& s) {
    s.StartLevel(3);
    s.LoseLives();
    s.H().RunSeconds(1.1);
    ASSERT_EQ(Top(), "DeathPanel");
}

void GiveUp(LevelSession& s) {
    LoseLevel(s);
    s.Tap("DeathPanel", "Root/Back");
    s.Tap("BackPanel", "Root/Back");
    ASSERT_EQ(Top(), "FailPanel");
}

struct Case {
    const char* top;
    std::function<void(LevelSession&)> open;
    // After the back key and a few frames; the energy and diamonds from before the key are given.
    std::function<void(LevelSession&, float energy, float diamonds)> check;
};

TEST(BackKey, TakesEachPanelsLeastCostlyWayOut) {
    const Case cases[] = {
        {"FinishPanel",
         [](LevelSession& s) {
             s.StartLevel(3);
             s.WinLevel();
             s.H().RunSeconds(1.1); // the fireworks, then the card
         },
         [](LevelSession& s, float, float diamonds) {
             EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), diamonds + 20)
                 << "the plain reward";
             ASSERT_TRUE(s.H().RunUntil(
                 [] { return LevelSession::InLevel() && !Harness::IsOpen("FinishPanel"); }, 600))
                 << ::testing::PrintToString(Harness::Panels());
             EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 4) << "on to the next level, as \"Next\" goes";
         }},
        {"DeathPanel", LoseLevel,
         [](LevelSession&, float energy, float) {
             EXPECT_EQ(Harness::Panels().back(), "BackPanel") << "the give-up question, as its back button";
             EXPECT_TRUE(Harness::IsOpen("DeathPanel"));
             EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), energy);
         }},
        {"BackPanel",
         [](LevelSession& s) {
             LoseLevel(s);
             s.Tap("DeathPanel", "Root/Back");
         },
         [](LevelSession&, float energy, float) {
             EXPECT_EQ(Top(), "DeathPanel") << "continue: back to the question it came from";
             EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), energy)
                 << "continuing costs nothing";
         }},
        {"FailPanel", GiveUp,
         [](LevelSession& s, float energy, float) {
             ASSERT_TRUE(s.H().RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 600))
                 << ::testing::PrintToString(Harness::Panels());
             EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), energy)
                 << "home, not a paid restart";
         }},
        {"SettingPanel",
         [](LevelSession& s) {
             s.StartLevel(3);
             s.Tap("GamePanel", "Root/Top/Setting");
         },
         [](LevelSession&, float, float) { EXPECT_EQ(Top(), "GamePanel"); }},
        {"PropPanel",
         [](LevelSession& s) {
             s.StartLevel(3);
             PropPanel* panel = UIRoot::Inst()->Add<PropPanel>();
             ASSERT_TRUE(panel);
             panel->Init(CurrencyType::Prop_Seat, 1, [](bool) {});
         },
         [](LevelSession&, float, float) { EXPECT_EQ(Top(), "GamePanel"); }},
        {"SkipPanel",
         [](LevelSession& s) {
             s.StartLevel(3);
             ASSERT_TRUE(UIRoot::Inst()->Add<SkipPanel>());
         },
         [](LevelSession&, float, float) { EXPECT_EQ(Top(), "GamePanel"); }},
        {"NoDiamondPanel",
         [](LevelSession& s) {
             s.StartLevel(3);
             ASSERT_TRUE(UIRoot::Inst()->Add<NoDiamondPanel>());
         },
         [](LevelSession&, float, float) { EXPECT_EQ(Top(), "GamePanel"); }},
        {"NoHPPanel",
         [](LevelSession& s) {
             s.ReachHome();
             ASSERT_TRUE(UIRoot::Inst()->Add<NoHPPanel>());
         },
         [](LevelSession&, float, float) { EXPECT_EQ(Harness::Panels(), (Names{"MainPanel"})); }},
        {"GamePanel", [](LevelSession& s) { s.StartLevel(3); },
         [](LevelSession&, float, float) { EXPECT_EQ(Top(), "GamePanel") << "the board ignores the key"; }},
        {"MainPanel", [](LevelSession& s) { s.ReachHome(); },
         [](LevelSession&, float, float) { EXPECT_EQ(Harness::Panels(), (Names{"MainPanel"})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        LevelSession s;
        c.open(s);
        if (::testing::Test::HasFatalFailure()) return;
        s.H().Run(2);
        ASSERT_EQ(Top(), c.top);
        const float energy = LevelSession::Currency(CurrencyType::Coin);
        const float diamonds = LevelSession::Currency(CurrencyType::Diamond);
        s.H().GetGame().Back();
        s.H().Run(3);
        EXPECT_FALSE(OnFinishedBoardWithNoPanel()) << ::testing::PrintToString(Harness::Panels());
        c.check(s, energy, diamonds);
    }
}

// A level won while the settings are open: the win's panel comes over them, and whichever way the
// player leaves, nothing of the level stays open behind the next screens. A settings panel left
// there is what the next tap on the settings button would show, hidden under them; a win panel left
// there is what the next win would show: no card, no reward, a won board with nothing over it.
TEST(BackKey, AWinWithTheSettingsOpenLeavesNothingOfTheLevelBehind) {
    struct Road {
        const char* name;
        std::function<void(LevelSession&)> leave;
        std::function<void(LevelSession&)> check;
    };
    const Road roads[] = {
        {"the back key on the win's panel: on to the next level",
         [](LevelSession& s) {
             s.H().RunSeconds(1.1); // the fireworks, then the card
             s.H().GetGame().Back();
             ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::InLevel(); }, 600))
                 << ::testing::PrintToString(Harness::Panels());
         },
         [](LevelSession& s) {
             EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "GamePanel"}));
             s.H().RunSeconds(0.6);
             s.Tap("GamePanel", "Root/Top/Setting");
             s.H().Run(3);
             EXPECT_EQ(Top(), "SettingPanel") << "the settings open over the next level";
         }},
        // The settings wait hidden under the win's panel; taking the reward goes home and must
        // take them along.
        {"home through the win's reward, the settings under it",
         [](LevelSession& s) {
             EXPECT_FALSE(Harness::PanelChild("SettingPanel", "Root/Back")->IsActiveInHierarchy())
                 << "the settings are hidden while the win's panel is over them";
             s.H().RunSeconds(1.1); // the fireworks, then the card
             s.Tap("FinishPanel", "Root/Get");
             ASSERT_TRUE(s.H().RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 600))
                 << ::testing::PrintToString(Harness::Panels());
         },
         [](LevelSession& s) {
             LevelSession::SetCurrency(CurrencyType::Coin, 3);
             s.Tap("MainPanel", "Root/Middle/Start");
             ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::InLevel(); }, 600));
             s.H().RunSeconds(0.6);
             s.SeatEveryone();
             s.H().Run(3);
             EXPECT_EQ(Top(), "FinishPanel") << "the next win has its own panel";
             s.H().RunSeconds(1.1);
             s.H().GetGame().Back();
             s.H().Run(3);
             EXPECT_FALSE(OnFinishedBoardWithNoPanel()) << ::testing::PrintToString(Harness::Panels());
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        LevelSession s;
        s.StartLevel(3);
        s.Tap("GamePanel", "Root/Top/Setting");
        s.H().Run(3);
        ASSERT_EQ(Top(), "SettingPanel");
        s.SeatEveryone();
        s.H().Run(3);
        ASSERT_EQ(Top(), "FinishPanel") << "the win comes over the settings";
        road.leave(s);
        if (::testing::Test::HasFatalFailure()) return;
        road.check(s);
    }
}

// A full-screen advert hides the panels under it: the key never reaches them. Until the advert has
// paid the key does nothing (the close button is the way to give the reward up); after, it closes
// the advert as that button does.
TEST(BackKey, WhileAnAdvertShowsItIsTheAdvertsAlone) {
    LevelSession s(1.0, {{"ads", {{"local", {{"Length", 2}, {"AutoClose", false}}}}}});
    LoseLevel(s);
    s.Tap("DeathPanel", "Root/AddTime");
    ASSERT_TRUE(s.H().RunUntil([] { return HouseAdvert::Shown() != nullptr; }, 60)) << "the revival's advert";
    const Names under = Harness::Panels();
    for (int press = 1; press <= 3; ++press) {
        s.H().GetGame().Back();
        s.H().Run(3);
        EXPECT_EQ(Harness::Panels(), under)
            << "press " << press << ": nothing opened or closed under the advert";
    }
    EXPECT_TRUE(HouseAdvert::Shown()) << "still showing: the reward is not thrown away";
    ASSERT_TRUE(s.H().RunUntil([] { return HouseAdvert::Shown()->IsRewarded(); }, 180));
    s.H().GetGame().Back();
    ASSERT_TRUE(s.H().RunUntil([] { return HouseAdvert::Shown() == nullptr; }, 30))
        << "closed after its reward";
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("DeathPanel"); }, 120))
        << ::testing::PrintToString(Harness::Panels());
    EXPECT_EQ(LevelSession::Panel().HPNum, GamePanel::kMaxHP) << "revived by the advert it watched";
    EXPECT_EQ(Top(), "GamePanel");
}

// The out-of-lives dialog goes only with an answer: a revival, or giving up. An advert that pays
// nothing and a tap beside the dialog leave it open over the lost level.
TEST(DeathPanel, WithoutAnAnswerTheDialogStaysOverTheLostLevel) {
    LevelSession s(/*fillRate=*/0.0);
    LoseLevel(s);
    s.Tap("DeathPanel", "Root/AddTime");
    s.H().RunSeconds(1.0);
    EXPECT_TRUE(Harness::IsOpen("DeathPanel")) << "no advert, no revival: still asking";
    EXPECT_EQ(LevelSession::Panel().HPNum, 0);
    while (Top() != "DeathPanel" && !Top().empty()) {
        const std::string above = Top();
        s.H().GetGame().Back(); // the "no advert" notice, if one shows
        s.H().Run(3);
        if (Top() == above) break;
    }
    ASSERT_EQ(Top(), "DeathPanel");
    engine::InputInjector& injector = s.H().GetGame().Input().Injector();
    injector.Tap({60, 60}); // beside the dialog (its middle is the dialog itself)
    s.H().Run(injector.FramesQueued() + 2);
    EXPECT_EQ(Top(), "BackPanel") << "a tap beside it asks whether to give up";
    EXPECT_TRUE(Harness::IsOpen("DeathPanel"));
    EXPECT_TRUE(MainGameControl::Inst()->IsPause());
}

} // namespace
} // namespace seatwise::level_panel
