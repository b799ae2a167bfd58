/*
 * Makes the screen component types known by name; two of them register through their own Register
 * function, the others directly.
 */
#include "game/screens/Screens.h"

#include "game/screens/LevelItem.h"
#include "game/screens/MainPanel.h"
#include "game/screens/PrivacyPanel.h"
#include "game/screens/SettingPanel.h"
#include "game/ui/PanelRegistry.h"

namespace seatwise {

void RegisterScreens() {
    RegisterPanel<MainPanel>();
    RegisterPanel<PrivacyPanel>();
    SettingPanel::Register();
    LevelItem::Register();
}

} // namespace seatwise
