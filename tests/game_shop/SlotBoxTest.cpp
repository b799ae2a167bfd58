// The slot box: what its slots show and give, the slowing light, and on the real game the day's spin
// from the shop, its reveal claimed in each way, and game time coming back however the box goes.
#include "ShopHarness.h"

#include "engine/ui/Text.h"
#include "game/screens/reward/BoxReward.h"
#include "game/screens/reward/BoxRewardPanel.h"
#include "game/screens/reward/LaBaBoxPanel.h"
#include "game/screens/reward/RewardPanel.h"
#include "game/startup/BaseGameControl.h"

#include <map>

namespace seatwise::shop {
namespace {

// The reward type and the currency it pays are different enums that share a name:
// BoxRewardType::Coin pays diamonds, while CurrencyType::Coin is the energy that GameTime pays.
TEST(BoxReward, EachTypeShowsItsNameValueAndIconAndGivesItsCurrency) {
    struct Case {
        BoxRewardType type;
        float value;
        const char* name;
        const char* text;
        const char* icon;
        float iconSize;
        CurrencyType gives;
        // The amount for a multiplier of 2, which tells fixed amounts from those that follow the
        // value.
        int amountTimesTwo;
        const char* gain; // what the card says it gives, once
    };
    // Speed and EXP show a percentage but pay a single prop: 0.034 reads "+3%" and 0.06 reads
    // "+6%", and both give 2 at a multiplier of 2. GameTime and Coin pay their value, so 4 becomes
    // 8 and 299 becomes 598.
    const Case cases[] = {
        {BoxRewardType::Speed, 0.034f, "速度", "+3%", "Icon/Attribute/AddMoveSpeedScale", 1,
         CurrencyType::Prop_Seat, 2, "入座道具 x1"},
        {BoxRewardType::EXP, 0.06f, "经验", "+6%", "Icon/Attribute/AddEXPScale", 1,
         CurrencyType::Prop_Condition, 2, "线索道具 x1"},
        {BoxRewardType::GameTime, 4, "时间", "+4", "Icon/Attribute/GameTime", 1, CurrencyType::Coin, 8,
         "体力 x4"},
        {BoxRewardType::Coin, 299, "金币", "+299", "Icon/Attribute/Coin", 0.7f, CurrencyType::Diamond, 598,
         "钻石 x299"},
    };
    for (const Case& c : cases) {
        const BoxReward reward{c.type, c.value};
        EXPECT_EQ(reward.Name(), c.name);
        EXPECT_EQ(reward.ValueStr(), c.text);
        EXPECT_EQ(reward.Icon(), c.icon);
        EXPECT_FLOAT_EQ(reward.IconSize(), c.iconSize);
        const auto grant = reward.GetReward(2);
        ASSERT_EQ(grant.size(), 1u) << c.name;
        EXPECT_EQ(grant[0].type, c.gives) << c.name;
        EXPECT_EQ(grant[0].amount, c.amountTimesTwo) << c.name;
        // A multiplier of 0 yields an empty list, not an entry with amount 0.
        EXPECT_TRUE(reward.GetReward(0).empty());
        EXPECT_EQ(reward.GainText(), c.gain);
    }
    // A type outside the four cases still answers each call, with empty texts and no grant.
    const BoxReward unknown{static_cast<BoxRewardType>(7), 5};
    EXPECT_EQ(unknown.Name(), "");
    EXPECT_EQ(unknown.Icon(), "");
    EXPECT_TRUE(unknown.GetReward(1).empty());
    EXPECT_EQ(unknown.GainText(), "");
}

TEST(BoxReward, DrawsOnlyTheValuesItsTypeAllows) {
    std::map<BoxRewardType, int> seen;
    // The draw is random, so the two checks after the loop rest on the number of draws: 400 leaves
    // ample room for all four types to turn up and for a threefold weight to show.
    for (int i = 0; i < 400; ++i) {
        const BoxReward r = BoxReward::Draw();
        ++seen[r.RewardType];
        switch (r.RewardType) {
        case BoxRewardType::Speed:
        case BoxRewardType::EXP:
            EXPECT_TRUE(r.Value >= 0.01f && r.Value <= 0.06f) << r.Value;
            break;
        case BoxRewardType::GameTime:
            // The cast drops any fraction, so the equality holds only for whole numbers; this type
            // can draw just 2, 3, 4 or 5.
            EXPECT_TRUE(r.Value >= 2 && r.Value <= 5 && r.Value == static_cast<int>(r.Value)) << r.Value;
            break;
        case BoxRewardType::Coin:
            EXPECT_TRUE(r.Value >= 100 && r.Value <= 299 && r.Value == static_cast<int>(r.Value)) << r.Value;
            break;
        }
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_GT(seen[BoxRewardType::Coin], seen[BoxRewardType::Speed]) << "金币 weighs three times as much";
}

// Eight slots, three laps: 24 steps of 0.05 s, the last 15 slowing by 0.01 a step up to 0.15.
TEST(LaBaBox, TheLightSlowsDownOverItsLastFifteenSteps) {
    const int steps = LaBaBoxPanel::kLaps * 8;
    EXPECT_EQ(steps, 24);
    double previous = 0;
    int slowed = 0;
    for (int i = 0; i < steps; ++i) {
        const double wait = LaBaBoxPanel::LightStepWait(i, steps);
        // The waits may never get shorter from one step to the next. The 1e-9 margins absorb
        // rounding, since sums of 0.01 are not exact in binary.
        EXPECT_GE(wait, previous - 1e-9) << i;
        EXPECT_GE(wait, 0.05 - 1e-9) << i;
        EXPECT_LE(wait, 0.15 + 1e-9) << i;
        slowed += wait > 0.05 + 1e-9;
        previous = wait;
    }
    // Steps 10 to 23 are the fourteen that wait longer than 0.05.
    EXPECT_EQ(slowed, 14) << "step 9 is the first of the fifteen and still waits 0.05";
    // Step 12 is three past step 9, so it waits 0.05 + 3 * 0.01 = 0.08. Step 23 is fourteen past
    // and would come to 0.19, but is held at 0.15. In a ring of 6 the slowing would have begun
    // nine steps before step 0, hence 0.05 + 0.09 = 0.14.
    EXPECT_DOUBLE_EQ(LaBaBoxPanel::LightStepWait(12, steps), 0.08);
    EXPECT_DOUBLE_EQ(LaBaBoxPanel::LightStepWait(23, steps), 0.15);
    // A ring shorter than fifteen steps starts slow and still stays within the bounds.
    EXPECT_DOUBLE_EQ(LaBaBoxPanel::LightStepWait(0, 6), 0.14);
}

// Opens the slot box from the shop and spins it until the reveal offers its two ways out.
void SpinToTheReveal(ShopSession& s) {
    // The player must be on the home screen, since the shop is opened from its tile there.
    s.OpenShop();
    s.TapAndSettle("ShopPanel", "Root/ItemList/LaBa/Go");
    ASSERT_TRUE(Harness::IsOpen("LaBaBoxPanel"));
    EXPECT_EQ(ShopSession::TimeScale(), 0) << "game time stands still in the slot box";
    s.Tap("LaBaBoxPanel", "Root/Start");
    // The way out without an advert is the sign that the reveal is ready. It is reached with the
    // time scale at 0, so the spin cannot depend on scaled game time.
    ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::Shown("BoxRewardPanel", "Root/No"); }, 900));
    s.H().RunSeconds(0.5);
}

// A snapshot of the four currencies a box reward can pay. Being a map, it is compared whole, so a
// credit to the wrong currency fails as surely as a missing one; whole amounts of this size are
// exact in a float.
std::map<CurrencyType, float> Wallet() {
    std::map<CurrencyType, float> out;
    for (CurrencyType t :
         {CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::Prop_Seat, CurrencyType::Prop_Condition})
        out[t] = LevelSession::Currency(t);
    return out;
}

TEST(LaBaBox, TheRevealGivesTheFreeSlotOrAllThreeHoweverItCloses) {
    enum class Way { Decline, Advert, BackKey };
    // Each way builds its own session and makes its own spin, as a claim uses up the free spin of
    // the day.
    for (Way way : {Way::Decline, Way::Advert, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        ShopSession s;
        s.HomeAt(3);
        SpinToTheReveal(s);
        BoxRewardPanel* reveal = UIRoot::Inst()->Get<BoxRewardPanel>();
        ASSERT_EQ(reveal->Rewards.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* card = reveal->ListTra()->GetChild(static_cast<std::size_t>(i));
            EXPECT_TRUE(MetaSession::ShownAt(card)) << "card " << i;
            engine::GameObject* gain = card->Find("Gain");
            ASSERT_TRUE(gain) << "card " << i;
            EXPECT_EQ(gain->GetComponent<engine::Text>()->GetText(),
                      reveal->Rewards[static_cast<std::size_t>(i)].GainText())
                << "card " << i << " says what it gives";
        }
        // Declining and the back key both claim only the first reward, the free slot; the advert
        // claims all three.
        const int claimed = way == Way::Advert ? 3 : 1;
        // The rewards are drawn at random, so the expected wallet is worked out from the panel's
        // own list, and before the tap, while the panel still exists and nothing is credited.
        std::map<CurrencyType, float> expected = Wallet();
        // Decides whether RewardPanel should open. A declined Speed slot leaves it at 0 and no
        // panel is due, while a declined GameTime slot worth 4 makes it 4 and the panel must show.
        float energyAndDiamonds = 0;
        for (int i = 0; i < claimed; ++i)
            for (const RewardAmount& a : reveal->Rewards[static_cast<std::size_t>(i)].GetReward(1)) {
                expected[a.type] += static_cast<float>(a.amount);
                if (a.type == CurrencyType::Coin || a.type == CurrencyType::Diamond)
                    energyAndDiamonds += a.amount;
            }
        if (way == Way::Decline) s.Tap("BoxRewardPanel", "Root/No");
        if (way == Way::Advert) s.Tap("BoxRewardPanel", "Root/ADButton");
        if (way == Way::BackKey) s.H().GetGame().Back();
        ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("LaBaBoxPanel"); }, 240));
        s.H().Run(2);
        // Compared as soon as the box is gone, before the flights have had time to end, so the
        // credit cannot depend on them.
        EXPECT_EQ(Wallet(), expected);
        EXPECT_EQ(Harness::IsOpen("RewardPanel"), energyAndDiamonds > 0);
        EXPECT_EQ(ShopSession::TimeScale(), 1);
        EXPECT_FALSE(LaBaBoxPanel::IsFreeToday());
        EXPECT_EQ(s.H().AnalyticsCount("adclick"), way == Way::Advert ? 1 : 0);
        if (Harness::IsOpen("RewardPanel")) {
            EXPECT_FALSE(LevelSession::Shown("RewardPanel", "Root/ADButton")) << "no doubling";
            s.TapAndSettle("RewardPanel", "Root/Close");
        }
        s.H().RunSeconds(2);
        EXPECT_EQ(Wallet(), expected) << "the flights only show what was credited";
        EXPECT_EQ(LevelSession::TextOf("ShopPanel", "Root/ItemList/LaBa/Go/Label"), ShopPanel::kLaBaDone);
    }
}

// Game time comes back to what the game had, also when the box goes without its own close.
TEST(LaBaBox, TheGamesTimeScaleComesBackWhenTheBoxIsTornDownMidSpin) {
    ShopSession s;
    s.HomeAt(3);
    // A speed other than the usual 1, so that restoring the earlier value can be told apart from
    // resetting to 1.
    BaseGameControl::SetTime(0.5f);
    s.OpenShop();
    s.TapAndSettle("ShopPanel", "Root/ItemList/LaBa/Go");
    s.Tap("LaBaBoxPanel", "Root/Start");
    s.H().RunSeconds(1);
    EXPECT_EQ(ShopSession::TimeScale(), 0);
    // Destroying the object skips the panel's close button and the back key, so only its teardown
    // can restore the time scale.
    engine::Destroy(UIRoot::Inst()->Get<LaBaBoxPanel>()->GetGameObject());
    s.H().Run(2);
    EXPECT_FALSE(Harness::IsOpen("LaBaBoxPanel"));
    EXPECT_DOUBLE_EQ(ShopSession::TimeScale(), 0.5);
    // The stored option must still hold 0.5 too: the stop made for the box is not to be left
    // behind in it.
    EXPECT_FLOAT_EQ(DataContral::Options().TimeScale, 0.5f);
    EXPECT_TRUE(LaBaBoxPanel::IsFreeToday()) << "nothing was claimed, so the day's spin is still there";
    // Puts the speed back to normal for whatever runs after this test.
    BaseGameControl::SetTime(1);
}

// The reveal's haul shows every reward: energy and diamonds in RewardPanel, which shows the props with
// its flights as it closes; without energy and diamonds the props rise over the shop at once.
TEST(LaBaBox, EveryRewardOfTheHaulIsSeenOverWhatIsInFront) {
    struct Case {
        std::vector<BoxReward> rewards;
        bool rewardPanel;
        std::vector<std::string> propTips;
    };
    // The first haul holds energy, so RewardPanel is due and the two prop tips wait for it to
    // close. The second holds only props, so no panel opens and three tips rise at once.
    const Case cases[] = {
        {{{BoxRewardType::Speed, 0.03f}, {BoxRewardType::GameTime, 4}, {BoxRewardType::EXP, 0.02f}},
         true,
         {"+1", "+1"}},
        {{{BoxRewardType::Speed, 0.03f}, {BoxRewardType::EXP, 0.02f}, {BoxRewardType::Speed, 0.05f}},
         false,
         {"+1", "+1", "+1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardPanel);
        ShopSession s;
        s.HomeAt(3);
        s.OpenShop();
        // The reveal is put straight over the shop without a spin, which lets the test choose the
        // rewards instead of drawing them.
        BoxRewardPanel* reveal = UIRoot::Inst()->Add<BoxRewardPanel>();
        ASSERT_TRUE(reveal);
        reveal->Init(c.rewards);
        ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::Shown("BoxRewardPanel", "Root/No"); }, 240));
        s.WatchAdvert(Harness::PanelChild("BoxRewardPanel", "Root/ADButton"));
        ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("BoxRewardPanel"); }, 240));
        s.H().RunSeconds(0.3);
        ASSERT_EQ(Harness::IsOpen("RewardPanel"), c.rewardPanel);
        engine::GameObject* shop = Harness::PanelChild("ShopPanel", "Root");
        if (c.rewardPanel) {
            // Searched from the UI root, so a prop tip raised too early under another panel would
            // be found as well.
            EXPECT_TRUE(ShopSession::Tips(UIRoot::Inst()->RootTra()).empty()) << "nothing shows behind it";
            s.TapAndSettle("RewardPanel", "Root/Close");
            std::vector<std::string> tips = c.propTips;
            // The energy tip comes first although its reward is second in the haul; the expected
            // list follows the order of the tips, not of the rewards.
            tips.insert(tips.begin(), "+4"); // the energy's own tip, with its flight
            EXPECT_EQ(ShopSession::Tips(shop), tips);
        } else {
            EXPECT_EQ(ShopSession::Tips(shop), c.propTips);
        }
    }
}

// Before the spin the back key closes the box as its close button does; once the lights run it waits
// for the reveal, as the hidden close button says, so the picks seen landing are the ones claimed.
TEST(LaBaBox, TheBackKeyClosesTheBoxBeforeItsSpinAndWaitsWhileTheLightsRun) {
    ShopSession s;
    s.HomeAt(3);
    s.OpenShop();
    s.TapAndSettle("ShopPanel", "Root/ItemList/LaBa/Go");
    ASSERT_TRUE(Harness::IsOpen("LaBaBoxPanel"));
    s.H().GetGame().Back();
    s.H().Run(2);
    EXPECT_FALSE(Harness::IsOpen("LaBaBoxPanel"));
    EXPECT_EQ(ShopSession::TimeScale(), 1);
    // Closing before the start doesn't use up the day's spin, so the box can be opened and started
    // again below.
    EXPECT_TRUE(LaBaBoxPanel::IsFreeToday());

    s.TapAndSettle("ShopPanel", "Root/ItemList/LaBa/Go");
    s.Tap("LaBaBoxPanel", "Root/Start");
    // The 24 waits of one ring add up to about 2.15 s: 0.5 for steps 0 to 9, 0.9 for 10 to 18 and
    // 0.75 for 19 to 23. At 1.5 s the lights are therefore still running when the key is pressed.
    s.H().RunSeconds(1.5);
    s.H().GetGame().Back();
    s.H().Run(2);
    EXPECT_TRUE(Harness::IsOpen("LaBaBoxPanel")) << "the spin goes on";
    EXPECT_EQ(ShopSession::TimeScale(), 0);
    // The ignored key must not stall the spin either: the reveal still arrives.
    ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::Shown("BoxRewardPanel", "Root/No"); }, 900));
}

TEST(RewardPanel, ZeroDiamondsHidesTheirBlockAndOnlyTheEnergyFlies) {
    ShopSession s;
    s.HomeAt(3, 2);
    RewardPanel* panel = UIRoot::Inst()->Add<RewardPanel>();
    // Energy comes first and diamonds second. The panel only displays these amounts, so the caller
    // has to credit them itself; here nobody does, and the energy stays at the 2 the session began
    // with.
    panel->Init(5, 0);
    s.H().RunSeconds(0.7);
    EXPECT_TRUE(LevelSession::Shown("RewardPanel", "Root/Top/List/Coin"));
    EXPECT_FALSE(LevelSession::Shown("RewardPanel", "Root/Top/List/Diamond"));
    EXPECT_EQ(LevelSession::TextOf("RewardPanel", "Root/Top/List/Coin/CoinNum"), "5");
    s.Tap("RewardPanel", "Root/Close");
    s.H().Run(2);
    EXPECT_FALSE(Harness::IsOpen("RewardPanel"));
    // The list is compared whole, so a "+0" tip for the diamonds would fail here.
    EXPECT_EQ(ShopSession::Tips(UIRoot::Inst()->RootTra()), std::vector<std::string>{"+5"});
    s.H().RunSeconds(2);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), 2)
        << "it shows amounts credited before it opened";
}

} // namespace
} // namespace seatwise::shop
