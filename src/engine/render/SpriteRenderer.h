#pragma once
// A sprite in the world: drawn centred on its object, `size` world units
// large (0: the sprite's own size at 100 pixels per unit), tinted, with
// sorting order and the material effects fade and grey.
#include "engine/core/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/WorldDrawable.h"

#include <string>

namespace engine {

class SpriteRenderer : public WorldDrawable {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    SpriteRenderer() = default;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SpriteRenderer>(*this); }

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }

    // The drawn size in world units (before the transform's scale).
    Vec2 DrawnSize(Vec2 nativePixels) const;

    void DrawWorld(Painter& painter, const Camera& camera) const override;

private:
    std::string sprite_;
    Color color_ = Color::White();
    Vec2 size_{0, 0};
    bool flipX_ = false;
    Material material_;
};

} // namespace engine
