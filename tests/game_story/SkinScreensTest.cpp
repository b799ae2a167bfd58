// The skin screens on the real game: the home tile opens the skin screen, a
// skin is watched for and selected through its row, the selected skins show
// on the home screen at once, the free-skin offer, and the level-unlock skins
// that open up as levels are won.
#include "StoryHarness.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/config/ResourcesConfig.h"
#include "game/model/SkinItemModel.h"
#include "game/model/SkinModel.h"
#include "game/model/WorldInfo.h"
#include "game/screens/shop/SignPanel.h"
#include "game/screens/skin/SkinItem.h"
#include "game/screens/skin/SkinPanel.h"
#include "game/sdk/HouseAdvert.h"
#include "game/ui/RewardGrant.h"

#include <functional>
#include <map>

namespace seatwise::story {
namespace {

constexpr const char* kMeatRows = "Root/SkinRootList/MeatRoot/Viewport/Content";
constexpr const char* kHomeEnergyIcon = "Currency/Currency1/Icon";

SkinModel& Skins() {
    return *DataContral::Skin();
}
SkinPanel& Screen() {
    return *UIRoot::Inst()->Get<SkinPanel>();
}
engine::GameObject* RowChild(BaseSkinType type, int id, const char* child) {
    SkinItem* item = UIRoot::Inst()->Get<SkinPanel>() ? Screen().Item(type, id) : nullptr;
    return item ? item->GetGameObject()->Find(child) : nullptr;
}
std::string SpriteOf(const std::string& panel, const char* path) {
    engine::GameObject* object = Harness::PanelChild(panel, path);
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image ? image->Sprite() : "<no image at " + std::string(path) + ">";
}
void SetGamesPlayed(int games) {
    LevelSession::World().Info->PlayNum = games;
}
// Home with `games` played, then the home's skin tile.
void OpenSkins(MetaSession& s, int games) {
    s.HomeAt(3);
    SetGamesPlayed(games);
    s.TapAndSettle("MainPanel", "Root/Middle/Skin");
    ASSERT_TRUE(Harness::IsOpen("SkinPanel"));
}

TEST(SkinScreens, TheHomeTileOpensTheBaconTabWithOneRowPerSkin) {
    MetaSession s;
    OpenSkins(s, 0);
    EXPECT_EQ(MetaSession::RowCount("SkinPanel", kMeatRows),
              static_cast<int>(Skins().SkinListDictionary[BaseSkinType::Meat].size()));
    EXPECT_TRUE(LevelSession::Shown("SkinPanel", "Root/SkinRootList/MeatRoot"));
    EXPECT_FALSE(LevelSession::Shown("SkinPanel", "Root/SkinRootList/PotRoot"));
    EXPECT_TRUE(LevelSession::Shown("SkinPanel", "Root/SkinBtnList/Meat/Show"));
    EXPECT_FALSE(LevelSession::Shown("SkinPanel", "Root/SkinBtnList/Hand/Show"));
    // The free first skin is the selected one; its row shows the mark and no lock.
    EXPECT_TRUE(MetaSession::ShownAt(RowChild(BaseSkinType::Meat, 1, "Select")));
    EXPECT_FALSE(MetaSession::ShownAt(RowChild(BaseSkinType::Meat, 1, "Lock")));
    EXPECT_EQ(MetaSession::TextAt(RowChild(BaseSkinType::Meat, 1, "Name")),
              Skins().Find(BaseSkinType::Meat, 1)->Name());

    s.TapAndSettle("SkinPanel", "Root/SkinBtnList/Pot");
    EXPECT_TRUE(LevelSession::Shown("SkinPanel", "Root/SkinRootList/PotRoot"));
    EXPECT_FALSE(LevelSession::Shown("SkinPanel", "Root/SkinRootList/MeatRoot"));
    auto* potTab =
        Harness::PanelChild("SkinPanel", "Root/SkinBtnList/Pot")->GetComponent<engine::RectTransform>();
    auto* meatTab =
        Harness::PanelChild("SkinPanel", "Root/SkinBtnList/Meat")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(potTab->SizeDelta().y, SkinPanel::kOpenTabHeight);
    EXPECT_EQ(meatTab->SizeDelta().y, SkinPanel::kTabHeight);
    // The open tab pressed again: nothing starts over (its size stays, no tween runs).
    s.Tap("SkinPanel", "Root/SkinBtnList/Pot");
    s.H().Run(1);
    EXPECT_EQ(potTab->SizeDelta().y, SkinPanel::kOpenTabHeight);
    EXPECT_EQ(Screen().SelectSkinType, BaseSkinType::Pot);

    s.TapAndSettle("SkinPanel", "Root/Close");
    EXPECT_FALSE(Harness::IsOpen("SkinPanel"));
}

// What a row offers, by unlock kind and games played: the lock with its words, or the advert
// button with its count. The advert button shows only where an advert counts toward the skin.
TEST(SkinScreens, EachRowShowsItsLockOrItsAdvertCount) {
    MetaSession s;
    OpenSkins(s, 4);
    struct Case {
        int id;
        bool lock;
        std::string lockText;
        bool advert;
        std::string count;
    };
    const auto& skins = Skins().SkinListDictionary[BaseSkinType::Meat];
    for (const auto& skin : skins) {
        SCOPED_TRACE("bacon skin " + std::to_string(skin->ID()));
        Case c{skin->ID(), false, "", false, ""};
        if (skin->UnlockType() == SkinUnlockType::NewYear) {
            c.lock = !skin->IsUnlock();
            c.lockText = "新年活动解锁";
        } else if (!skin->IsUnlock()) {
            c.lock = skin->RemainTime() > 0;
            c.lockText = std::to_string(skin->RemainTime()) + "局后解锁";
            c.advert = !c.lock;
            c.count = "0 / " + std::to_string(skin->NeedADNum());
        }
        EXPECT_EQ(MetaSession::ShownAt(RowChild(BaseSkinType::Meat, c.id, "Lock")), c.lock);
        if (c.lock) {
            EXPECT_EQ(MetaSession::TextAt(RowChild(BaseSkinType::Meat, c.id, "Lock/LockInfo")), c.lockText);
        }
        EXPECT_EQ(MetaSession::ShownAt(RowChild(BaseSkinType::Meat, c.id, "ADButton")), c.advert);
        if (c.advert) {
            EXPECT_EQ(MetaSession::TextAt(RowChild(BaseSkinType::Meat, c.id, "ADButton/Info")), c.count);
        }
    }
    // The content has each case: a season skin, one reached by 4 games and one not.
    const SkinItemModel* reached = Skins().Find(BaseSkinType::Meat, 2);
    const SkinItemModel* later = Skins().Find(BaseSkinType::Meat, 3);
    ASSERT_TRUE(reached && later);
    EXPECT_TRUE(reached->IsCanUnlock());
    EXPECT_FALSE(later->IsCanUnlock());
}

TEST(SkinScreens, TheLastAdvertNeededUnlocksAndSelectsTheSkinAndTheHomeShowsItAtOnce) {
    MetaSession s;
    OpenSkins(s, 10);
    const SkinItemModel& skin = *Skins().Find(BaseSkinType::Meat, 3);
    ASSERT_EQ(skin.NeedADNum(), 2) << "the content's third bacon needs two adverts";
    ASSERT_EQ(SpriteOf("MainPanel", kHomeEnergyIcon), Skins().Find(BaseSkinType::Meat, 1)->Icon());

    // A locked skin's row does nothing when tapped.
    s.TapObject(RowChild(BaseSkinType::Meat, 3, "Name"), "the locked row");
    s.H().Run(2);
    EXPECT_EQ(Skins().GetCurrentSkinID(BaseSkinType::Meat), 1);

    s.TapObject(RowChild(BaseSkinType::Meat, 3, "ADButton"), "the advert button");
    ASSERT_TRUE(s.H().RunUntil([&] { return skin.UseADNum() == 1; }, 240)) << "the first advert paid";
    s.H().Run(2);
    EXPECT_FALSE(skin.IsUnlock());
    EXPECT_EQ(MetaSession::TextAt(RowChild(BaseSkinType::Meat, 3, "ADButton/Info")), "1 / 2");
    EXPECT_EQ(Skins().GetCurrentSkinID(BaseSkinType::Meat), 1);

    s.TapObject(RowChild(BaseSkinType::Meat, 3, "ADButton"), "the advert button");
    ASSERT_TRUE(s.H().RunUntil([&] { return skin.UseADNum() == 2; }, 240)) << "the second advert paid";
    s.H().Run(2);
    EXPECT_TRUE(skin.IsUnlock());
    EXPECT_EQ(Skins().GetCurrentSkinID(BaseSkinType::Meat), 3);
    // The unlock is celebrated with the skin's picture, which then flies off and the panel goes.
    ASSERT_TRUE(Harness::IsOpen("UnlockNewPanel"));
    EXPECT_EQ(SpriteOf("UnlockNewPanel", "Root/Icon"), skin.Icon());
    EXPECT_EQ(LevelSession::TextOf("UnlockNewPanel", "Root/Info/Name"), skin.Name());
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("UnlockNewPanel"); }, 360)) << "closes by itself";
    EXPECT_FALSE(MetaSession::ShownAt(RowChild(BaseSkinType::Meat, 3, "ADButton")));
    EXPECT_TRUE(MetaSession::ShownAt(RowChild(BaseSkinType::Meat, 3, "Select")));
    EXPECT_FALSE(MetaSession::ShownAt(RowChild(BaseSkinType::Meat, 1, "Select")));
    // The home screen's energy icon is the new bacon already, behind the skin screen.
    EXPECT_EQ(SpriteOf("MainPanel", kHomeEnergyIcon), skin.Icon());

    // Back to the first skin by a tap on its row; the home follows again.
    s.TapObject(RowChild(BaseSkinType::Meat, 1, "Name"), "the first row");
    s.H().Run(2);
    EXPECT_EQ(Skins().GetCurrentSkinID(BaseSkinType::Meat), 1);
    EXPECT_EQ(SpriteOf("MainPanel", kHomeEnergyIcon), Skins().Find(BaseSkinType::Meat, 1)->Icon());

    // The choice and the unlock are kept over a new start.
    Skins().Select(BaseSkinType::Meat, 3);
    s.TapAndSettle("SkinPanel", "Root/Close");
    const std::string icon = skin.Icon();
    s.ComeBack(0); // the models are built again: `skin` is gone
    EXPECT_TRUE(Skins().Find(BaseSkinType::Meat, 3)->IsUnlock());
    EXPECT_EQ(SpriteOf("MainPanel", kHomeEnergyIcon), icon);
}

// An advert pays before the player closes it: the celebration of the skin it unlocked waits until the
// advert is gone, so the player sees it.
TEST(SkinScreens, TheUnlockCelebrationWaitsForTheAdvertToClose) {
    MetaSession s(1.0, {{"ads", {{"local", {{"AutoClose", false}}}}}});
    OpenSkins(s, 10);
    const SkinItemModel& skin = *Skins().Find(BaseSkinType::Meat, 2);
    ASSERT_EQ(skin.NeedADNum(), 1) << "the content's second bacon needs one advert";
    s.TapObject(RowChild(BaseSkinType::Meat, 2, "ADButton"), "the advert button");
    ASSERT_TRUE(s.H().RunUntil([&] { return skin.IsUnlock(); }, 240)) << "the advert paid";
    ASSERT_TRUE(HouseAdvert::Shown());
    s.H().RunSeconds(6.0); // longer than the whole celebration
    EXPECT_TRUE(Harness::IsOpen("UnlockNewPanel")) << "not played away under the advert";
    EXPECT_TRUE(LevelSession::Shown("UnlockNewPanel", "Root/LockIcon")) << "its lock not shaken off yet";

    engine::GameObject* close = UIRoot::Inst()->RootTra()->Find("HouseAdvert/Root/Close");
    ASSERT_TRUE(close);
    s.TapObject(close, "the advert's close");
    s.H().RunSeconds(2.0);
    EXPECT_FALSE(HouseAdvert::Shown());
    EXPECT_FALSE(LevelSession::Shown("UnlockNewPanel", "Root/LockIcon"))
        << "the lock fell once it could be seen";
    EXPECT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("UnlockNewPanel"); }, 360)) << "and it closes";
}

TEST(SkinScreens, PotAndHandSkinsShowOnTheBannerTheTileAndThePointerHand) {
    MetaSession s;
    s.HomeAt(3);
    Skins().UnlockItem(BaseSkinType::Pot, 2);
    Skins().UnlockItem(BaseSkinType::Hand, 4);
    Skins().Select(BaseSkinType::Pot, 2);
    Skins().Select(BaseSkinType::Hand, 4);
    s.H().Run(1);
    EXPECT_EQ(SpriteOf("MainPanel", "Root/Middle/Banner/Picture/Pot"),
              Skins().Find(BaseSkinType::Pot, 2)->Icon());
    EXPECT_EQ(SpriteOf("MainPanel", "Root/Middle/Skin/Icon"), Skins().Find(BaseSkinType::Hand, 4)->Icon());
    engine::GameObject* pointer = UIRoot::Inst()->GetGameObject()->Find("Root/Hand");
    ASSERT_TRUE(pointer);
    pointer->SetActive(true);
    EXPECT_EQ(pointer->GetComponent<engine::Image>()->Sprite(), Skins().Find(BaseSkinType::Hand, 4)->Icon());
}

TEST(SkinScreens, TheFreeSkinOfferUnlocksAndSelectsOneLockedSkinForOneAdvert) {
    MetaSession s;
    s.HomeAt(3);
    Skins().TryShowLockSkinPanel();
    s.H().RunSeconds(0.7);
    ASSERT_TRUE(Harness::IsOpen("FreeSkinPanel"));
    const std::vector<SkinItemModel*> offered = Skins().LockedSkins();
    const std::string icon = SpriteOf("FreeSkinPanel", "Root/Icon");
    const SkinItemModel* skin = nullptr;
    for (SkinItemModel* candidate : offered)
        if (candidate->Icon() == icon) skin = candidate;
    ASSERT_TRUE(skin) << "the offer shows a locked skin an advert may unlock: " << icon;
    EXPECT_NE(skin->UnlockType(), SkinUnlockType::NewYear);

    s.Tap("FreeSkinPanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("FreeSkinPanel"); }, 240)) << "closes once paid";
    EXPECT_TRUE(skin->IsUnlock());
    EXPECT_TRUE(skin->IsSelect());

    // Declining changes nothing.
    Skins().TryShowLockSkinPanel();
    s.H().RunSeconds(0.7);
    ASSERT_TRUE(Harness::IsOpen("FreeSkinPanel"));
    const std::size_t lockedBefore = Skins().LockedSkins().size();
    s.TapAndSettle("FreeSkinPanel", "Root/Back");
    EXPECT_FALSE(Harness::IsOpen("FreeSkinPanel"));
    EXPECT_EQ(Skins().LockedSkins().size(), lockedBefore);

    // With nothing left to offer, no panel opens.
    for (SkinItemModel* left : Skins().LockedSkins())
        Skins().UnlockItem(left->SkinType(), left->ID());
    Skins().TryShowLockSkinPanel();
    s.H().Run(2);
    EXPECT_FALSE(Harness::IsOpen("FreeSkinPanel"));
}

// Every prefab image that shows the classic energy icon follows the bacon skin, and every one that shows
// the classic pointing hand follows the hand skin.
TEST(SkinScreens, EveryEnergyAndHandIconOfThePrefabsFollowsItsSkin) {
    MetaSession s;
    struct Classic {
        const char* sprite;
        const char* kind;
        int atLeast; // prefab images known to show it
    };
    const Classic classics[] = {{"Icon/Currency/Coin", "Meat", 10}, {"Icon/Hand", "Hand", 2}};
    std::map<std::string, int> seen;
    std::vector<std::string> notFollowing;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& where) {
        if (node.is_array()) {
            for (const auto& item : node)
                walk(item, where);
            return;
        }
        if (!node.is_object()) return;
        const std::string here = where + "/" + node.value("name", std::string("?"));
        if (auto components = node.find("components"); components != node.end() && components->is_array()) {
            for (const Classic& classic : classics) {
                bool shows = false, follows = false;
                for (const auto& c : *components) {
                    shows =
                        shows || (c.value("type", "") == "Image" && c.value("sprite", "") == classic.sprite);
                    follows = follows ||
                              (c.value("type", "") == "SkinImage" && c.value("kind", "") == classic.kind);
                }
                seen[classic.sprite] += shows;
                if (shows && !follows) notFollowing.push_back(here);
            }
        }
        if (auto children = node.find("children"); children != node.end()) walk(*children, here);
    };
    for (const char* folder : {"UI", "UI/Parts", "Pool"}) {
        for (const std::string& path : engine::Resources::List(folder, engine::ResourceKind::Json))
            if (auto json = engine::Resources::LoadJson(path)) walk(*json, path);
    }
    for (const Classic& classic : classics)
        EXPECT_GE(seen[classic.sprite], classic.atLeast) << classic.sprite;
    EXPECT_TRUE(notFollowing.empty()) << ::testing::PrintToString(notFollowing);
}

// The energy shows as the selected bacon where code picks the icon too: the flights to the home bar
// (whose pooled icons then carry diamonds as diamonds), the reward tips, and an open screen follows a
// new choice at once.
TEST(SkinScreens, TheEnergyIsTheSelectedBaconWhereverItShows) {
    MetaSession s;
    s.HomeAt(3);
    Skins().UnlockItem(BaseSkinType::Meat, 3);
    Skins().Select(BaseSkinType::Meat, 3);
    const std::string bacon = Skins().Find(BaseSkinType::Meat, 3)->Icon();
    const std::string classic = Skins().Find(BaseSkinType::Meat, 1)->Icon();
    const std::string diamond = DataContral::Config()->CurrencyIcon(static_cast<int>(CurrencyType::Diamond));
    ASSERT_NE(bacon, classic);
    auto shownUnder = [](engine::GameObject* parent, const char* name) {
        std::vector<std::string> sprites;
        for (std::size_t i = 0; parent && i < parent->ChildCount(); ++i) {
            engine::GameObject* child = parent->GetChild(i);
            if (child->Name() != name || !child->IsActiveSelf()) continue;
            auto* image = child->GetComponent<engine::Image>();
            if (!image) image = child->GetComponentInChildren<engine::Image>();
            sprites.push_back(image ? image->Sprite() : "<no image>");
        }
        return sprites;
    };
    MainPanel* home = UIRoot::Inst()->Get<MainPanel>();
    home->ShowCurrency(CurrencyType::Coin, engine::Vec3{0, 0, 0}, 4.0, 5);
    s.H().RunSeconds(0.3);
    EXPECT_EQ(shownUnder(home->CurrencyTra(), "CurrencyIcon"), std::vector<std::string>(5, bacon));
    s.H().RunSeconds(2.0);
    home->ShowCurrency(CurrencyType::Diamond, engine::Vec3{0, 0, 0}, 10.0, 5);
    s.H().RunSeconds(0.3);
    EXPECT_EQ(shownUnder(home->CurrencyTra(), "CurrencyIcon"), std::vector<std::string>(5, diamond));
    s.H().RunSeconds(2.0);

    RewardGrant::Show({{CurrencyType::Coin, 3}}, engine::Vec3{0, 0, 0}, nullptr);
    s.H().RunSeconds(0.1);
    const std::vector<std::string> tips = shownUnder(UIRoot::Inst()->RootTra(), "UITip");
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), bacon);
    s.H().RunSeconds(2.0);

    // The sign-in's energy days, open while the choice changes.
    UIRoot::Inst()->Add<SignPanel>();
    s.H().RunSeconds(0.6);
    const char* firstDayIcon = "Root/List/SignItem/CurrentItem/Icon"; // day 1 gives energy
    EXPECT_EQ(SpriteOf("SignPanel", firstDayIcon), bacon);
    Skins().Select(BaseSkinType::Meat, 1);
    s.H().Run(1);
    EXPECT_EQ(SpriteOf("SignPanel", firstDayIcon), classic);
    EXPECT_EQ(SpriteOf("MainPanel", kHomeEnergyIcon), classic);
}

// Every won level counts as a game played, so the level-unlock skins open up as the player wins.
TEST(SkinScreens, WonLevelsCountAsGamesPlayedForTheLevelSkins) {
    MetaSession s;
    s.StartLevel(1);
    const int before = LevelSession::World().PlayNum();
    s.WinLevel();
    EXPECT_EQ(LevelSession::World().PlayNum(), before + 1);
}

} // namespace
} // namespace seatwise::story
