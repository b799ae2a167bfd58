#pragma once
// Screens that the home and privacy screens open but that later work builds
// (story chapters, weekly tasks, shop, settings, …). They are opened through
// the panel manager like any other; while a screen's prefab does not exist the
// manager logs one warning naming the missing resource and nothing changes.
// When a screen's type is written, its callers switch to UIRoot::Add<Type>().
#include <array>
#include <string_view>

namespace seatwise {

enum class LaterPanel {
    SettingPanel,
};

// The screens whose prefab does not exist yet (every screen is built now; a screen added later is
// listed here until its prefab exists).
inline constexpr std::array<LaterPanel, 0> kNotBuiltYet{};

// The panel's type name, which is also its resource "UI/" + name.
std::string_view LaterPanelName(LaterPanel panel);
// UIRoot.Add of that panel; nothing when there is no panel manager.
void OpenLaterPanel(LaterPanel panel);

} // namespace seatwise
