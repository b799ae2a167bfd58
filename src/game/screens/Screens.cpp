/*
 * Registers the game's screens and the list items that go with them, all from one function. Types
 * arrive by different routes: directly through RegisterPanel or RegisterPlain, through a static
 * Register of their own class, or through a group function for the skin and debug screens.
 */
#include "game/screens/Screens.h"

#include "game/screens/LevelItem.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/MainPanel.h"
#include "game/screens/PrivacyPanel.h"
#include "game/screens/SettingPanel.h"
#include "game/screens/daily/DayChallengePanel.h"
#include "game/screens/debug/DebugComponents.h"
#include "game/screens/energy/BaconBoxPanel.h"
#include "game/screens/energy/BaconEmptyPanel.h"
#include "game/screens/reward/BaseRewardItem.h"
#include "game/screens/reward/BoxRewardPanel.h"
#include "game/screens/reward/LaBaBoxPanel.h"
#include "game/screens/reward/NewRewardPanel.h"
#include "game/screens/reward/RewardPanel.h"
#include "game/screens/shop/DiamondPanel.h"
#include "game/screens/shop/SharePanel.h"
#include "game/screens/shop/ShopPanel.h"
#include "game/screens/shop/ShopRewardItem.h"
#include "game/screens/shop/SignPanel.h"
#include "game/screens/skin/SkinEntryButton.h"
#include "game/screens/story/PlotEnterPanel.h"
#include "game/screens/story/PlotItem.h"
#include "game/screens/story/PlotLevelItem.h"
#include "game/screens/story/PlotPanel.h"
#include "game/screens/task/DayTaskPanel.h"
#include "game/screens/task/MainTaskTip.h"
#include "game/screens/task/WeekTaskItem.h"
#include "game/screens/task/WeekTaskPanel.h"
#include "game/ui/PanelRegistry.h"
#include "game/util/RegisterPlain.h"

namespace seatwise {

// The list is written by hand, so a new screen needs a line here or in one of the functions called
// from here.
void RegisterScreens() {
    RegisterPanel<MainPanel>();
    RegisterPanel<PrivacyPanel>();
    // A class with its own Register decides itself what is registered; for SettingPanel that is a
    // single RegisterPanel call.
    SettingPanel::Register();
    LevelItem::Register();
    RegisterPanel<PlotPanel>();
    RegisterPanel<PlotEnterPanel>();
    // Types that are not registered as panels take the plain route, here and for WeekTaskItem and
    // MainTaskTip below.
    RegisterPlain<PlotItem>();
    RegisterPlain<PlotLevelItem>();
    RegisterPanel<LevelPanel>();
    RegisterPanel<DayChallengePanel>();
    RegisterPanel<BaconBoxPanel>();
    RegisterPanel<BaconEmptyPanel>();
    BaseRewardItem::Register();
    RegisterPanel<NewRewardPanel>();
    RegisterPanel<RewardPanel>();
    RegisterPanel<LaBaBoxPanel>();
    RegisterPanel<BoxRewardPanel>();
    ShopRewardItem::Register();
    RegisterPanel<ShopPanel>();
    RegisterPanel<DiamondPanel>();
    SignPanel::Register();
    RegisterPanel<SharePanel>();
    WeekTaskPanel::Register();
    RegisterPlain<WeekTaskItem>();
    RegisterPanel<DayTaskPanel>();
    RegisterPlain<MainTaskTip>();
    RegisterSkinScreens();
    // Called unconditionally: no debug setting is tested at this point.
    RegisterDebugScreens();
}

} // namespace seatwise
