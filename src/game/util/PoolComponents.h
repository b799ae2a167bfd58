#pragma once
// Registers the pool prefab component types: "SpawnPool", the front-ends
// "Pool_OBJ", "Pool_Effect", "Pool_Sound", "VFX", and the effect helpers.
// Call once at start-up (idempotent).
namespace seatwise {
void RegisterPoolComponents();
} // namespace seatwise
