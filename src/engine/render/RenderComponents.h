#pragma once
// Registers the prefab component types of the UI and the renderer — Canvas,
// CanvasScaler, Image, Text, RectMask, Camera, SpriteRenderer, WorldText,
// ParticleSystem — and the handler that turns a node's "rect" into a
// RectTransform. Fields: docs/prefab-format.md. Call once at start-up.
namespace engine {

class RenderComponents {
public:
    static void Register();
};

} // namespace engine
