// Sharing from the settings screen: the text on the clipboard (SDL's own, on the dummy video driver),
// the "share" event with the day's count, and the share rewards it reaches: energy, energy for an
// advert, a skin.
#include "ShopHarness.h"

#include "engine/platform/Clipboard.h"
#include "game/config/Const.h"
#include "game/model/SkinModel.h"
#include "game/screens/reward/BaseRewardItem.h"
#include "game/screens/shop/SharePanel.h"
#include "game/sdk/SDKManager.h"

#include <cstdlib>

namespace seatwise::shop {
namespace {

// Gives the number carried by the latest "share" event, not how many such events were sent: the
// loop has no early exit, so a later event overwrites an earlier one. With no "share" event the
// result is -1, and an event without a number also reads as -1.
int SharesSent(ShopSession& s) {
    int last = -1;
    for (const auto& e : s.H().Analytics())
        if (e.value("event", "") == "share") last = std::stoi(e["parameters"].value("number", "-1"));
    return last;
}

// Rows count from 0, so index 0 is the reward of the first share. A closed panel, an absent row or
// an unknown path gives null. The lookup starts again from the panel on each call, so no row is
// held between steps.
engine::GameObject* Reward(int index, const char* path) {
    engine::GameObject* list = Harness::PanelChild("SharePanel", "Root/FreeList");
    engine::GameObject* row = list ? list->GetChild(static_cast<std::size_t>(index)) : nullptr;
    return row ? row->Find(path) : nullptr;
}

// Needs SharePanel open already. It also closes the tip that a share raises, so the next step
// starts without it; the first share below is written out instead, because its tip is checked
// while still open.
void Share(ShopSession& s) {
    s.Tap("SharePanel", "Root/Share");
    s.H().Run(2);
    UIRoot::Inst()->ClosePanelByName("TipPanel", true);
    s.H().Run(1);
}

TEST(Share, TheTextGoesToTheClipboardAndEachShareReachesItsReward) {
    // SDL reads this variable when its video starts, so it has to be set before the session is
    // built. The last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ShopSession s;
    s.HomeAt(3, 0);
    s.H().RunSeconds(0.2);
    s.TapAndSettle("MainPanel", "Root/Top/Setting");
    EXPECT_FALSE(LevelSession::Shown("SettingPanel", "Root/Back")) << "home: the row offers sharing";
    s.TapAndSettle("SettingPanel", "Root/Share");
    ASSERT_TRUE(Harness::IsOpen("SharePanel"));
    EXPECT_TRUE(MetaSession::ShownAt(Reward(0, "Lock")));

    s.Tap("SharePanel", "Root/Share");
    s.H().Run(2);
    EXPECT_EQ(engine::Clipboard::GetText().value_or("<none>"), SharePanel::kShareText);
    EXPECT_EQ(LevelSession::TextOf("TipPanel", "Image/Show/Tip/Info"), SDKManager::kSharedTip);
    EXPECT_EQ(SharesSent(s), 1);
    EXPECT_EQ(LevelSession::World().DayShareNum(), 1);
    UIRoot::Inst()->ClosePanelByName("TipPanel", true);
    s.H().Run(1);
    EXPECT_TRUE(LevelSession::Shown("SharePanel", "Root/ProgressList/ProgressItem/Finish"));
    // One share unlocks one row: the first can be claimed while the second stays locked.
    EXPECT_TRUE(MetaSession::ShownAt(Reward(0, "UnLock/Get")));
    EXPECT_TRUE(MetaSession::ShownAt(Reward(1, "Lock")));

    s.TapObject(Reward(0, "UnLock/Get"), "first reward");
    s.H().Run(2);
    // The session starts with 0 energy, so the first reward is the whole 5; the advert reward
    // later adds 10 to make 15.
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), 5);
    EXPECT_TRUE(MetaSession::ShownAt(Reward(0, "Finish")));
    EXPECT_FALSE(MetaSession::ShownAt(Reward(0, "UnLock")));

    // The second share's reward is for an advert, asked as "sharereward".
    Share(s);
    EXPECT_EQ(SharesSent(s), 2);
    engine::GameObject* advert = Reward(1, "UnLock/ADButton");
    ASSERT_TRUE(s.H().RunUntil([advert] { return MetaSession::Clickable(advert); }, 120));
    s.H().Tap(*advert);
    s.H().RunSeconds(0.5);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Coin), 15);
    // Once true it stays true, so events logged after the matching one don't clear it.
    bool asked = false;
    for (const auto& e : s.H().Analytics())
        asked = asked || (e.value("event", "") == "adclick" &&
                          e["parameters"].value("placement", "") == "sharereward");
    EXPECT_TRUE(asked);

    // The third reaches a skin: unlocked, selected and shown.
    Share(s);
    BaseRewardItem* skinRow = Reward(2, "UnLock")->Parent()->GetComponent<BaseRewardItem>();
    // Read before the claim, so the checks after it compare the save with the skin the row
    // promised.
    SkinItemModel* skin = skinRow->RewardSkin();
    ASSERT_TRUE(skin);
    s.TapObject(Reward(2, "UnLock/Get"), "skin reward");
    s.H().RunSeconds(0.7);
    EXPECT_TRUE(Harness::IsOpen("NewRewardPanel"));
    EXPECT_TRUE(DataContral::Skin()->GetSkinState(skin->SkinType(), skin->ID()));
    EXPECT_EQ(DataContral::Skin()->GetCurrentSkinID(skin->SkinType()), skin->ID());
    // The saved keys count from 1 while rows count from 0, so the row at index 2 is stored under
    // the key ending in "3".
    EXPECT_TRUE(DataContral::playerData()->RewardState[std::string(Const::ShareRewardKey) + "3"]);
}

// No share is made here. The panel is added directly, and the row is refreshed and claimed by
// direct calls, so the outcome depends on the row's own handling of a value that names no skin.
TEST(Share, ARewardRowNamingNoSkinGivesNothingAndStaysClaimable) {
    ShopSession s;
    s.HomeAt(3, 0);
    UIRoot::Inst()->Add<SharePanel>();
    s.H().RunSeconds(0.7);
    BaseRewardItem* row = Reward(2, "UnLock")->Parent()->GetComponent<BaseRewardItem>();
    row->Value = 99; // beyond the kind's skins
    row->RefrshState(true);
    row->GetReward();
    s.H().Run(2);
    EXPECT_FALSE(Harness::IsOpen("NewRewardPanel"));
    EXPECT_FALSE(DataContral::playerData()->RewardState[row->Key]);
}

} // namespace
} // namespace seatwise::shop
