#pragma once
// Registers the developer screens, the tap-counting button and the
// confirmation dialog as prefab components.
namespace seatwise {

void RegisterDebugScreens();

} // namespace seatwise
