#pragma once
// Registers the level's result panels (FinishPanel, DeathPanel, FailPanel,
// NoHPPanel, SkipPanel) and the prop offers (PropPanel, NoDiamondPanel) as
// prefab component types, and lets the props (PropOverlays) ride on the
// in-level panel from its opening. Call once at start-up. The win and the loss
// reach FinishPanel and DeathPanel through the level host (PuzzleLevelHost).
namespace seatwise {

void RegisterLevelPanels();

} // namespace seatwise
