#pragma once
// The home and consent screens as prefab component types ("MainPanel",
// "PrivacyPanel", "LevelItem"). Start-up calls this once, before any panel opens.

namespace seatwise {

void RegisterScreens();

} // namespace seatwise
