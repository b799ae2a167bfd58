#pragma once
// Screens still to be built. While a screen's prefab does not exist, opening it
// makes the panel manager log one warning naming the missing resource and
// nothing changes; the unattended player accepts that warning for the screens
// listed here only. A built screen is opened with UIRoot::Open<Type>().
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

} // namespace seatwise
