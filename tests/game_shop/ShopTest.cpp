// The shop on the real game: its rows for adverts and for diamonds, the offers a shortfall opens, the
// free-diamond entry, and the home counters in front of it while it is open.
#include "ShopHarness.h"

#include "game/model/PlayerModel.h"

namespace seatwise::shop {
namespace {

constexpr const char* kAdvertKey = "ShopDiamondAD";

TEST(Shop, TheHomeTileAndTheDiamondCounterOpenItWithTheCountersInFront) {
    ShopSession s;
    s.HomeAt(3);
    CurrencyBar* bar = CurrencyBar::Current();
    ASSERT_TRUE(bar);
    for (const char* entry : {"Root/Middle/Shop", "Currency/Currency2"}) {
        s.H().RunSeconds(0.2);
        s.TapAndSettle("MainPanel", entry);
        EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "ShopPanel"})) << entry;
        EXPECT_TRUE(bar->IsCurrencyInFront()) << entry;
        s.TapAndSettle("ShopPanel", "Root/Close");
        EXPECT_EQ(Harness::Panels(), Names{"MainPanel"});
        EXPECT_TRUE(bar->IsCurrencyShown());
        EXPECT_FALSE(bar->IsCurrencyInFront()) << "back behind the home screen's panels";
    }
}

// Three adverts pay 2000 diamonds once, and the count starts again; what was watched is kept in the save.
TEST(Shop, TheThirdAdvertPaysOnceAndTheLabelReturnsToZero) {
    ShopSession s;
    s.HomeAt(3);
    LevelSession::SetCurrency(CurrencyType::Diamond, 40);
    s.OpenShop();
    ShopRewardItem* row = ShopSession::Row(CurrencyType::Diamond, 2000);
    ASSERT_TRUE(row && row->IsAD && row->ConsumeNum == 3);
    engine::GameObject* advert = ShopSession::Child(row, "ADButton");
    engine::GameObject* label = ShopSession::Child(row, "ADButton/ADScale");
    EXPECT_EQ(MetaSession::TextAt(label), "领取 0/3");
    s.WatchAdvert(advert);
    s.WatchAdvert(advert);
    EXPECT_EQ(MetaSession::TextAt(label), "领取 2/3");
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 40) << "nothing before the third";
    s.WatchAdvert(advert);
    EXPECT_EQ(MetaSession::TextAt(label), "领取 0/3");
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 2040) << "credited at once, flown after";
    EXPECT_EQ(DataContral::playerData()->EventNum[kAdvertKey], 0);
    s.H().RunSeconds(2);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 2040) << "the flight adds nothing more";

    // One more advert, then the game is closed and opened again: the count is still there.
    s.WatchAdvert(advert);
    s.ComeBack(0);
    s.OpenShop();
    EXPECT_EQ(MetaSession::TextAt(
                  ShopSession::Child(ShopSession::Row(CurrencyType::Diamond, 2000), "ADButton/ADScale")),
              "领取 1/3");
}

TEST(Shop, ACounterAlreadyAtItsTargetPaysWhenTheShopOpens) {
    ShopSession s;
    s.HomeAt(3);
    LevelSession::SetCurrency(CurrencyType::Diamond, 0);
    MetaSession::SetCounter(kAdvertKey, 4);
    s.OpenShop();
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 2000);
    EXPECT_EQ(MetaSession::TextAt(
                  ShopSession::Child(ShopSession::Row(CurrencyType::Diamond, 2000), "ADButton/ADScale")),
              "领取 0/3");
}

// A price equal to the balance buys; a diamond short opens the diamond offer; a shortfall of another
// currency says so and opens nothing. Nothing changes when the purchase fails.
TEST(Shop, BuyingTakesThePriceAndGivesTheAmountOnceOrOffersWhatIsShort) {
    struct Case {
        const char* name;
        CurrencyType type;
        int amount;
        float diamonds;
        // Paid in energy instead (a row set up so by the test: the first shop sells for diamonds only).
        bool payInEnergy = false;
    };
    const Case cases[] = {
        {"one seat prop, exactly the price", CurrencyType::Prop_Seat, 1, 150},
        {"three clue props, exactly the price", CurrencyType::Prop_Condition, 3, 400},
        {"one diamond short", CurrencyType::Prop_Seat, 3, 399},
        {"energy short", CurrencyType::Prop_Condition, 1, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopSession s;
        s.HomeAt(3, 1);
        LevelSession::SetCurrency(CurrencyType::Diamond, c.diamonds);
        const float propsBefore = LevelSession::Currency(c.type);
        s.OpenShop();
        ShopRewardItem* row = ShopSession::Row(c.type, c.amount);
        ASSERT_TRUE(row);
        if (c.payInEnergy) {
            row->ConsumeType = CurrencyType::Coin;
            row->ConsumeNum = 2;
            row->InitUI();
        }
        const bool affordable = !c.payInEnergy && c.diamonds >= static_cast<float>(row->ConsumeNum);
        s.TapRow(row, "Buy");
        if (affordable) {
            EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), c.diamonds - row->ConsumeNum);
            EXPECT_FLOAT_EQ(LevelSession::Currency(c.type), propsBefore + c.amount);
            EXPECT_EQ(ShopSession::Tips(ShopSession::Shop().RootTra()),
                      std::vector<std::string>{"+" + std::to_string(c.amount)});
            EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "ShopPanel"}));
            // Closed at once: the props are already in the save.
            s.Tap("ShopPanel", "Root/Close");
            s.H().RunSeconds(1);
            EXPECT_FLOAT_EQ(LevelSession::Currency(c.type), propsBefore + c.amount);
            continue;
        }
        EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), c.diamonds);
        EXPECT_FLOAT_EQ(LevelSession::Currency(c.type), propsBefore);
        EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), 1);
        EXPECT_EQ(Harness::IsOpen("NoDiamondPanel"), !c.payInEnergy);
        EXPECT_EQ(Harness::IsOpen("TipPanel"), c.payInEnergy);
        if (c.payInEnergy) {
            EXPECT_EQ(LevelSession::TextOf("TipPanel", "Image/Show/Tip/Info"), "体力不足");
        }
    }
}

// The free-diamond entry: 500 for each advert, the offer stays for another; the counters stay in front
// of the shop behind it when it closes.
TEST(Shop, FreeDiamondsComeFromTheirRowAndTheCountersStayInFrontOfTheShop) {
    ShopSession s;
    s.HomeAt(3);
    LevelSession::SetCurrency(CurrencyType::Diamond, 10);
    s.OpenShop();
    s.TapAndSettle("ShopPanel", "Root/ItemList/FreeDiamond/Go");
    ASSERT_EQ(Harness::Panels(), (Names{"MainPanel", "ShopPanel", "DiamondPanel"}));
    EXPECT_EQ(LevelSession::TextOf("DiamondPanel", "Root/Num"), "X500");
    engine::GameObject* advert = Harness::PanelChild("DiamondPanel", "Root/ADButton");
    s.WatchAdvert(advert);
    s.WatchAdvert(advert);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 1010);
    EXPECT_TRUE(Harness::IsOpen("DiamondPanel"));
    EXPECT_EQ(s.H().AnalyticsCount("adsuccess"), 2);
    s.TapAndSettle("DiamondPanel", "Root/Back");
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "ShopPanel"}));
    EXPECT_TRUE(CurrencyBar::Current()->IsCurrencyShown());
    EXPECT_TRUE(CurrencyBar::Current()->IsCurrencyInFront()) << "the shop still shows the counters";
}

} // namespace
} // namespace seatwise::shop
