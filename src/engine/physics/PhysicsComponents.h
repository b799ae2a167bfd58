#pragma once
// Registers the prefab component type "BoxCollider2D" (fields: docs/prefab-format.md). Call once at start-up.
namespace engine {
void RegisterPhysicsComponents();
} // namespace engine
