#pragma once
// Registers the panel framework's prefab component types: the framework's
// panels and the shared widgets. Call once at start-up (idempotent).
namespace seatwise {
void RegisterUIComponents();
} // namespace seatwise
