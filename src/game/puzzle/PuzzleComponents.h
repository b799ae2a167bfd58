#pragma once
// Registers the puzzle's prefab component types — the map's BaseMap,
// GameSeat, ReadySeat, PersonDataOBJ, PersonModel and the seat labels'
// SeatLabel, the in-level panel GamePanel with its PersonItem and
// ConditionItem rows, CameraControl — and plugs the level controller into
// the level scene. Call once at start-up, after the engine's types.
namespace seatwise {

void RegisterPuzzleComponents();

} // namespace seatwise
