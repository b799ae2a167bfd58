// The dialogs that sell with adverts or diamonds: energy on the home screen,
// props in a level (and the not-enough-diamonds offer they lead to).
#include "LevelPanelHarness.h"

#include "game/puzzle/panel/NoHPPanel.h"
#include "game/puzzle/panel/PropPanel.h"

namespace seatwise::level_panel {
namespace {

// Energy starts at 3 and the advert adds 3, so 6 shows that the gift is added in full and not cut
// off.
TEST(NoHPPanel, AnAdvertGivesThreeEnergyEvenAboveTheUsualMaximum) {
    LevelSession s;
    s.ReachHome();
    LevelSession::SetCurrency(CurrencyType::Coin, 3);
    ASSERT_TRUE(UIRoot::Inst()->Add<NoHPPanel>());
    EXPECT_EQ(LevelSession::TextOf("NoHPPanel", "Root/Reward/Num"), "+3");
    s.H().Run(2);
    s.Tap("NoHPPanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("NoHPPanel"); }, 600));
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), 6);
}

// With a fill rate of 0 no advert is ever ready, so the tap must neither pay nor close the dialog;
// starting from 0 energy makes any payment visible.
TEST(NoHPPanel, WithoutAnAdvertNothingChangesAndBackCloses) {
    LevelSession s(/*fillRate=*/0.0);
    s.ReachHome();
    LevelSession::SetCurrency(CurrencyType::Coin, 0);
    ASSERT_TRUE(UIRoot::Inst()->Add<NoHPPanel>());
    s.H().Run(2);
    s.Tap("NoHPPanel", "Root/ADButton");
    s.H().RunSeconds(1.0);
    EXPECT_TRUE(Harness::IsOpen("NoHPPanel"));
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), 0);
    s.Tap("NoHPPanel", "Root/Back");
    EXPECT_FALSE(Harness::IsOpen("NoHPPanel"));
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel"}));
}

// A prop offer in a level, with what its callback heard.
struct Offer {
    // One entry per call, in order. Comparing the whole list with a single value therefore checks
    // the answer and also that it came exactly once.
    std::vector<bool> heard;
    void Open(CurrencyType type) {
        PropPanel* panel = UIRoot::Inst()->Add<PropPanel>();
        // A failed assertion leaves only this method, not the test that called it; it keeps Init
        // from running on a null panel.
        ASSERT_TRUE(panel);
        // The callback holds `this`, so the Offer must stay alive and in place for as long as the
        // panel can still report.
        panel->Init(type, 1, [this](bool got) { heard.push_back(got); });
    }
};

// Two ways to the same prop: buying takes the price of 150 from 200 and leaves 50, while the
// advert leaves the 200 untouched. Each way is tried with a different prop, which also covers both
// info texts.
TEST(PropPanel, BuyingWithDiamondsOrAnAdvertGivesOnePropAndReportsIt) {
    struct Case {
        CurrencyType prop;
        const char* info;
        const char* button;
        float diamonds, diamondsAfter;
    };
    for (const Case& c :
         {Case{CurrencyType::Prop_Seat, PropPanel::kSeatInfo, "Root/Buy", 200, 50},
          Case{CurrencyType::Prop_Condition, PropPanel::kConditionInfo, "Root/Get", 200, 200}}) {
        SCOPED_TRACE(c.button);
        LevelSession s;
        s.StartLevel(3);
        LevelSession::SetCurrency(CurrencyType::Diamond, c.diamonds);
        LevelSession::SetCurrency(c.prop, 0);
        Offer offer;
        offer.Open(c.prop);
        s.H().Run(2);
        EXPECT_EQ(LevelSession::TextOf("PropPanel", "Root/Info"), c.info);
        EXPECT_EQ(LevelSession::TextOf("PropPanel", "Root/Reward/Num"), "+1");
        EXPECT_EQ(LevelSession::TextOf("PropPanel", "Root/Buy/DiamondNum"), "150");
        // The seat icon must be shown for the seat prop and hidden for the other one.
        EXPECT_EQ(LevelSession::Shown("PropPanel", "Root/Reward/Icons/Prop_Seat"),
                  c.prop == CurrencyType::Prop_Seat);
        s.Tap("PropPanel", c.button);
        // The wait serves both ways, the purchase and the advert, which needs time to play out.
        ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("PropPanel"); }, 600));
        EXPECT_FLOAT_EQ(LevelSession::Currency(c.prop), 1);
        EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), c.diamondsAfter);
        EXPECT_EQ(offer.heard, std::vector<bool>{true});
    }
}

// The balance goes 100, too little for the price of 150, then 200 after the advert, then 50 after
// the purchase. The prop offer stays open beneath the diamond offer, so the same panel takes the
// second tap on "buy".
TEST(PropPanel, TooFewDiamondsOpensTheDiamondOfferAndChangesNothing) {
    LevelSession s;
    s.StartLevel(3);
    LevelSession::SetCurrency(CurrencyType::Diamond, 100);
    LevelSession::SetCurrency(CurrencyType::Prop_Seat, 0);
    Offer offer;
    offer.Open(CurrencyType::Prop_Seat);
    s.H().Run(2);
    s.Tap("PropPanel", "Root/Buy");
    EXPECT_TRUE(Harness::IsOpen("NoDiamondPanel"));
    EXPECT_TRUE(Harness::IsOpen("PropPanel"));
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 100);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Prop_Seat), 0);

    // Its advert gives 100 diamonds at once; then the purchase goes through.
    s.H().Run(2);
    s.Tap("NoDiamondPanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("NoDiamondPanel"); }, 600));
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 200);
    // No frames are run between this tap and the checks: the purchase is settled by the tap
    // itself.
    s.Tap("PropPanel", "Root/Buy");
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 50);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Prop_Seat), 1);
    // A single entry for two taps on "buy": the refused one reported nothing, not even false.
    EXPECT_EQ(offer.heard, std::vector<bool>{true});
}

// Closing the offer still calls back, once and with false, so whoever opened it hears an answer
// either way.
TEST(PropPanel, BackReportsNothingObtained) {
    LevelSession s;
    s.StartLevel(3);
    LevelSession::SetCurrency(CurrencyType::Prop_Seat, 0);
    Offer offer;
    offer.Open(CurrencyType::Prop_Seat);
    s.H().Run(2);
    s.Tap("PropPanel", "Root/Back");
    EXPECT_FALSE(Harness::IsOpen("PropPanel"));
    EXPECT_EQ(offer.heard, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Prop_Seat), 0);
}

} // namespace
} // namespace seatwise::level_panel
