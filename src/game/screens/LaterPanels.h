#pragma once
// Screens that the home and privacy screens open but that later work builds
// (story chapters, shop, settings, …). They are opened through
// the panel manager like any other; while a screen's prefab does not exist the
// manager logs one warning naming the missing resource and nothing changes.
// When a screen's type is written, its callers switch to UIRoot::Add<Type>().
#include <string_view>

namespace seatwise {

enum class LaterPanel {
    SettingPanel,
    ShopPanel,
};

// The screens whose prefab does not exist yet (the settings screen is built).
inline constexpr LaterPanel kNotBuiltYet[] = {LaterPanel::ShopPanel};

// The panel's type name, which is also its resource "UI/" + name.
std::string_view LaterPanelName(LaterPanel panel);
// UIRoot.Add of that panel; nothing when there is no panel manager.
void OpenLaterPanel(LaterPanel panel);

} // namespace seatwise
