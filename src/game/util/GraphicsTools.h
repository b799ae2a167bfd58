#pragma once
// Registers the interface graphics tools as prefab components: "GradientImage",
// "DrawLineHelper", "FontCharacterChecker", "UISpriteAnimation".
namespace seatwise {
void RegisterGraphicsTools();
} // namespace seatwise
