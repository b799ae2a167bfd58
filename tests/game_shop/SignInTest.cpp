// The seven-day sign-in on the real game: offered once a day at home, one reward a day whichever way it
// closes, kept across restarts, the next day the next reward, and a new round after day 7.
#include "ShopHarness.h"

#include "game/model/SignInModel.h"
#include "game/screens/shop/SignPanel.h"

namespace seatwise::shop {
namespace {

// A player past the first-run tutorial opens the game (the sign-in of the day not yet taken).
void Open(ShopSession& s) {
    s.H().Start();
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }, 30));
    DataContral::playerData()->ShowNewTutorial = false;
    s.H().Tap(*Harness::PanelChild("PrivacyPanel", "Root/Yes"));
    ASSERT_TRUE(
        s.H().RunUntil([] { return Harness::IsOpen("MainPanel") && !Harness::IsOpen("LoadPanel"); }, 400));
    s.H().RunSeconds(0.7);
}

// The same player, `days` later, up to the home screen.
void Reopen(ShopSession& s, int days) {
    s.Relaunch(days);
    s.H().Start();
    ASSERT_TRUE(
        s.H().RunUntil([] { return Harness::IsOpen("MainPanel") && !Harness::IsOpen("LoadPanel"); }, 400));
    s.H().RunSeconds(0.7);
}

bool DayShows(int day, const char* look) {
    engine::GameObject* list = Harness::PanelChild("SignPanel", "Root/List");
    engine::GameObject* row = list ? list->GetChild(static_cast<std::size_t>(day - 1)) : nullptr;
    return MetaSession::ShownAt(row ? row->Find(look) : nullptr);
}

TEST(SignIn, OnceADayAcrossRestartsAndDayChanges) {
    ShopSession s;
    Open(s);
    ASSERT_EQ(Harness::Panels(), (Names{"MainPanel", "SignPanel"})) << "greeted at the first home visit";
    EXPECT_TRUE(DayShows(1, "Current"));
    EXPECT_TRUE(DayShows(2, "Next"));
    EXPECT_FALSE(LevelSession::Shown("SignPanel", "Root/ADButton")) << "no doubling offered";
    const float energy = LevelSession::Currency(CurrencyType::Coin);
    const std::array<int, 6> amounts = UIRoot::Inst()->Get<SignPanel>()->Rewards_1_6;
    ASSERT_GT(amounts[0], 0);
    s.Tap("SignPanel", "Root/Get");
    s.H().Run(2);
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"});
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), energy + amounts[0]) << "credited at once";
    EXPECT_EQ(ShopSession::Tips(Harness::PanelChild("MainPanel", "Root")),
              std::vector<std::string>{"+" + std::to_string(amounts[0])})
        << "its tip rises over the home screen, not behind it";

    // Home again and a restart the same day: not offered again.
    s.ReenterHome();
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"});
    Reopen(s, 0);
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"});
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), energy + amounts[0]);

    // Opened anyway on a day already taken, it shows the day done and gives nothing.
    UIRoot::Inst()->Add<SignPanel>();
    s.H().RunSeconds(0.7);
    EXPECT_TRUE(DayShows(1, "Finish"));
    s.Tap("SignPanel", "Root/Get");
    s.H().Run(2);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), energy + amounts[0]);

    // The next day: day 2, and the back key takes it as well.
    Reopen(s, 1);
    ASSERT_TRUE(Harness::IsOpen("SignPanel"));
    EXPECT_TRUE(DayShows(1, "Old"));
    EXPECT_TRUE(DayShows(2, "Current"));
    const float diamonds = LevelSession::Currency(CurrencyType::Diamond);
    s.H().GetGame().Back();
    s.H().Run(2);
    EXPECT_FALSE(Harness::IsOpen("SignPanel"));
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), diamonds + amounts[1]);
    EXPECT_EQ(DataContral::playerData()->EventNum[SignInModel::kDayKey], 2);

    // After day 7 the next day starts a new round at day 1.
    MetaSession::SetCounter(SignInModel::kDayKey, 7);
    DataContral::SaveData();
    Reopen(s, 3);
    ASSERT_TRUE(Harness::IsOpen("SignPanel"));
    EXPECT_TRUE(DayShows(1, "Current"));
    EXPECT_FALSE(DayShows(2, "Old"));
}

TEST(SignIn, DaySevenGivesEnergyAndDiamondsAndOtherDaysOneCurrency) {
    SignPanel panel;
    struct Case {
        int day;
        std::vector<std::pair<CurrencyType, int>> gives;
    };
    const Case cases[] = {
        {1, {{CurrencyType::Coin, 500}}},
        {2, {{CurrencyType::Diamond, 200}}},
        {5, {{CurrencyType::Coin, 3000}}},
        {6, {{CurrencyType::Diamond, 600}}},
        {7, {{CurrencyType::Coin, 5000}, {CurrencyType::Diamond, 800}}},
        {0, {}},
        {8, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<CurrencyType, int>> got;
        for (const RewardAmount& a : panel.DayReward(c.day))
            got.emplace_back(a.type, a.amount);
        EXPECT_EQ(got, c.gives) << "day " << c.day;
    }
}

} // namespace
} // namespace seatwise::shop
