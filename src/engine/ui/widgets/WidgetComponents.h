#pragma once
// Registers the prefab component types of the UI event system and widgets:
// "GraphicRaycaster", "Button", "Toggle", "Slider", "ScrollRect",
// "HorizontalLayoutGroup", "VerticalLayoutGroup", "ContentSizeFitter",
// "LayoutElement" (fields: docs/prefab-format.md). Call once at start-up.
namespace engine {
void RegisterWidgetComponents();
} // namespace engine
