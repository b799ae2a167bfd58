#pragma once
// Registers the level's result panels (FinishPanel, DeathPanel, FailPanel,
// NoHPPanel, SkipPanel) and the prop offers (PropPanel,
// NoDiamondPanel) as prefab component types and plugs them into the
// level: the controller's win opens FinishPanel, the in-level panel's loss
// opens DeathPanel with its revival callback, and the
// props (PropOverlays) ride on the in-level panel from its opening. Call once at start-up.
namespace seatwise {

void RegisterLevelPanels();

} // namespace seatwise
