#pragma once
// Registers the tutorial overlay and its tap catchers as prefab component types.
namespace seatwise {

void RegisterTutorialComponents();

} // namespace seatwise
