/*
 * Draws a text block in the world by scaling its layout units down to world units. The constructor
 * sets default styling, and drawing skips empty text and boxes the camera does not see.
 */
#include "engine/render/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

WorldText::WorldText() {
    TextStyle& style = block_.MutableStyle();
    style.fontSize = 30;
    style.color = Color::White();
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
}

void WorldText::DrawWorld(Painter& painter, const Camera& camera) const {
    const Transform* transform = GetTransform();
    if (!transform || block_.GetText().empty()) return;
    const Vec3 centre = transform->Position();
    if (!camera.IsVisible(centre.XY() - size_, centre.XY() + size_)) return;
    // Layout units are hundredths of a world unit.
    const float k = 1.0f / kUnitsPerWorldUnit;
    // The scale is applied before the object's own transform. A size of {2, 1} becomes a 200 x 100
    // layout box starting at (-100, -50), which centres it on the object.
    const Affine model = transform->LocalToWorld() * Affine::FromTRS({}, 0.0f, {k, k, 1.0f});
    const Vec2 box = size_ * kUnitsPerWorldUnit;
    block_.Draw(painter, model, Rect{-box.x * 0.5f, -box.y * 0.5f, box.x, box.y}, 1.0f);
}

} // namespace engine
