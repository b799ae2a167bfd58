#pragma once
// Registers the prefab component type "AudioSource" (fields: docs/prefab-format.md). Call once at start-up.
namespace engine {
void RegisterAudioComponents();
} // namespace engine
