/*
 * Draws a sprite as one textured quad around its object's origin. DrawWorld gives up as early as
 * it can, when there is no sprite, it is fully faded, it has no native size or the camera does not
 * see it, and only then asks the cache for a raster.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

#include <algorithm>

namespace engine {

Vec2 SpriteRenderer::DrawnSize(Vec2 nativePixels) const {
    // Both sides must be positive, so {2, 0} also falls back to the native size: 250x100 pixels
    // become 2.5 x 1 units.
    if (size_.x > 0 && size_.y > 0) return size_;
    return nativePixels / kPixelsPerUnit;
}

void SpriteRenderer::DrawWorld(Painter& painter, const Camera& camera) const {
    if (sprite_.empty() || !GetTransform()) return;
    Color color = color_;
    // Fade scales the tint's alpha: 0.8 at a fade of 0.25 leaves 0.6.
    color.a *= 1.0f - std::clamp(material_.FadeAmount(), 0.0f, 1.0f);
    if (color.a <= 0) return;
    SpriteCache& sprites = painter.GetRenderer().Sprites();
    const auto native = sprites.NativeSize(sprite_);
    if (!native) return;
    const Affine& model = GetTransform()->LocalToWorld();
    const Vec2 size = DrawnSize(*native);
    const Vec2 half = size * 0.5f;
    const Vec3 centre = GetTransform()->Position();
    const Vec2 extent =
        half * std::max(std::abs(model.a) + std::abs(model.b), std::abs(model.c) + std::abs(model.d));
    if (!camera.IsVisible(centre.XY() - extent, centre.XY() + extent)) return;
    const Vec2 ppu = painter.PixelsPerUnit(model);
    const SpriteRaster raster =
        sprites.Raster(sprite_, {size.x * ppu.x, size.y * ppu.y},
                       material_.IsGrey() ? SpriteVariant::Grey : SpriteVariant::Normal);
    if (!raster) return;
    const std::array<Vec2, 4> corners = {Vec2{-half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y},
                                         Vec2{half.x, -half.y}};
    // Swapping the u ends mirrors the picture and leaves the quad's corners alone.
    const Vec2 uvMin = flipX_ ? Vec2{1, 0} : Vec2{0, 0};
    const Vec2 uvMax = flipX_ ? Vec2{0, 1} : Vec2{1, 1};
    painter.DrawRasterQuad(model, corners, raster, uvMin, uvMax, color);
}

} // namespace engine
