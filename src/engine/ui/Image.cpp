/*
 * Draws a canvas image as a plain, sliced or partly filled quad, with an optional shine or
 * spotlight taken from its material. Draw settles visibility and picks the path: spotlight first,
 * then flat colour when there is no sprite, otherwise DrawSprite, which asks the sprite cache for
 * a raster. Sliced sprites try a single composed copy and fall back to nine quads or a mesh. The
 * last composed copy is remembered in plate_, so an image that is changing size can stretch it
 * instead of composing a new one at each draw.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kShinePeriod = 2.0f;     // seconds for the highlight to cross once
constexpr float kShineHalfWidth = 0.18f; // of the image's width
constexpr float kShineStrength = 0.55f;
constexpr float kSpotlightOff = 1000.0f; // "_Silder" at or above this: no overlay
constexpr int kSpotlightSegments = 64;

// Clockwise from the bottom left, with y up.
std::array<Vec2, 4> Corners(const Rect& r) {
    return {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
            Vec2{r.x + r.width, r.y}};
}

// The part of the rect and of the texture (v down) that a fill shows.
struct FillPart {
    Rect rect;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
};

// Cuts rect and texture by the same share, so the sprite is uncovered, not squeezed. For x 0,
// width 200 and amount 0.25, origin 0 shows x 0 to 50 with u 0 to 0.25, and origin 1 shows x 150
// to 200 with u 0.75 to 1.
FillPart FilledPart(const Rect& r, FillMethod method, int origin, float amount) {
    FillPart part{r};
    if (method == FillMethod::Horizontal) {
        part.rect.width = r.width * amount;
        if (origin == 1) {
            part.rect.x = r.x + r.width - part.rect.width;
            part.uvMin.x = 1 - amount;
        } else {
            part.uvMax.x = amount;
        }
    } else {
        // Here y runs up but v runs down, so origin 0, which keeps the bottom of the rect, needs
        // the high end of v: amount 0.25 gives v 0.75 to 1.
        part.rect.height = r.height * amount;
        if (origin == 1) {
            part.rect.y = r.y + r.height - part.rect.height;
            part.uvMax.y = amount;
        } else {
            part.uvMin.y = 1 - amount;
        }
    }
    return part;
}

// Shrinks two borders of one axis together so that they fit in `room`.
void ShrinkToFit(float& a, float& b, float room) {
    // Keeps the ratio of the two: 30 and 10 in a room of 20 become 15 and 5. A negative room
    // counts as 0, and the second test keeps the division away from zero.
    if (a + b > room && a + b > 0) {
        const float k = std::max(room, 0.0f) / (a + b);
        a *= k;
        b *= k;
    }
}

Rect FitAspect(const Rect& r, Vec2 native) {
    // Empty sizes return the rect unchanged, which also avoids dividing by zero. Otherwise the
    // smaller ratio wins: a 50 x 50 sprite in a 200 x 100 rect gets scale 2 and becomes 100 x 100,
    // with 50 left free on either side.
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float scale = std::min(r.width / native.x, r.height / native.y);
    const float w = native.x * scale, h = native.y * scale;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a) return b;
    SDL_Rect out;
    // No overlap must give an empty rectangle, not an empty optional, because the latter stands
    // for no clip at all.
    if (!SDL_IntersectRect(&*a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

} // namespace

void Image::SetFillAmount(float amount) {
    // std::clamp would pass NaN on, so any non-finite amount empties the image instead.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || sprite_.empty()) return;
    // Sprite units are the sprite's own pixels; the cache of any renderer knows them, so ask a throwaway one.
    std::string error;
    auto probe = Renderer::CreateHeadless(1, 1, error);
    // If the probe cannot be made or does not know the sprite, the rect keeps its size and the
    // error text is dropped.
    if (!probe) return;
    if (auto native = probe->Sprites().NativeSize(sprite_)) rect->SetSizeDelta(*native);
}

void Image::Draw(Painter& painter) const {
    const RectTransform* rectTransform = GetRectTransform();
    const Transform* transform = GetTransform();
    if (!rectTransform || !transform) return;
    const Rect rect = rectTransform->GetRect();
    const Affine& model = transform->LocalToWorld();
    Color color = GetColor();
    const Material* material = GetMaterial();
    // The material's fade multiplies into the colour's alpha: alpha 0.8 with a fade of 0.25 leaves
    // 0.6. A full fade leaves 0, and the next test then skips all drawing.
    if (material) color.a *= 1.0f - std::clamp(material->FadeAmount(), 0.0f, 1.0f);
    if (color.a <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
    // Tested before the sprite, so a spotlight image needs none and ignores one that is set.
    if (material && material->IsSpotlight()) {
        DrawSpotlight(painter, model, rect, color);
        return;
    }
    if (sprite_.empty()) {
        const FillPart part = type_ == ImageType::Filled
                                  ? FilledPart(rect, fillMethod_, fillOrigin_, fillAmount_)
                                  : FillPart{rect};
        painter.FillQuad(model, Corners(part.rect), color);
        return;
    }
    DrawSprite(painter, model, rect, color);
}

void Image::DrawSprite(Painter& painter, const Affine& model, const Rect& rect, Color color) const {
    SpriteCache& sprites = painter.GetRenderer().Sprites();
    const auto native = sprites.NativeSize(sprite_);
    if (!native) return;
    const Material* material = GetMaterial();
    const SpriteVariant variant =
        material && material->IsGrey() ? SpriteVariant::Grey : SpriteVariant::Normal;
    const Vec2 ppu = painter.PixelsPerUnit(model);
    if (type_ == ImageType::Sliced) {
        // The raster follows the sprite's native size, not the rect's, because the corners are not
        // stretched with the rect: a 40 x 40 sprite at 2 pixels per unit asks for 80 x 80.
        const SpriteRaster raster = sprites.Raster(sprite_, {native->x * ppu.x, native->y * ppu.y}, variant);
        if (raster) DrawSliced(painter, model, rect, color, raster, *native);
        return;
    }
    FillPart part{preserveAspect_ ? FitAspect(rect, *native) : rect};
    if (type_ == ImageType::Filled) part = FilledPart(rect, fillMethod_, fillOrigin_, fillAmount_);
    // Requested for the whole rect even when only part is shown, so a changing fill amount moves
    // the uv range without asking for another raster size.
    const SpriteRaster raster = sprites.Raster(sprite_, {rect.width * ppu.x, rect.height * ppu.y}, variant);
    if (!raster) return;
    painter.DrawRasterQuad(model, Corners(part.rect), raster, part.uvMin, part.uvMax, color);
    if (material && material->IsShining()) {
        if (SDL_Texture* texture = sprites.Texture(raster))
            DrawShine(painter, model, part.rect, texture, part.uvMax);
    }
}

void Image::DrawSliced(Painter& painter, const Affine& model, const Rect& rect, Color color,
                       SpriteRaster raster, Vec2 native) const {
    // Borders wider than the rect shrink together so the corners still meet; borders that together
    // exceed the sprite shrink to meet in it, or its middle would be read backwards (a notch in the caps).
    float left = border_[0], bottom = border_[1], right = border_[2], top = border_[3];
    ShrinkToFit(left, right, rect.width);
    ShrinkToFit(bottom, top, rect.height);
    std::array<float, 4> source = border_;
    ShrinkToFit(source[0], source[2], native.x);
    ShrinkToFit(source[1], source[3], native.y);
    // Grid lines of the nine cells. A rect from x 0 to 100 with side borders of 10 and a sprite 40
    // wide gives xs 0, 10, 90, 100 and us 0, 0.25, 0.75, 1. The vs fall from 1 to 0 while the ys
    // rise, as v runs down.
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const float us[4] = {0, source[0] / native.x, 1 - source[2] / native.x, 1};
    const float vs[4] = {1, 1 - source[1] / native.y, source[3] / native.y, 0};
    // With b and c at zero the map has no rotation or shear, so cells stay upright rectangles that
    // can be copied. Any other map takes the mesh below.
    if (model.b == 0.0f && model.c == 0.0f) {
        if (DrawSlicedCopy(painter, model, rect, color, raster, native, source, {left, bottom, right, top}))
            return;
        // No composed copy (a mirrored map): nine plain copies, still cheaper than triangles in software.
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // A zero border, or borders that use up the whole rect, leave cells without area.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                painter.DrawRasterQuad(model, Corners(cell), raster, {us[i], vs[j + 1]}, {us[i + 1], vs[j]},
                                       color);
            }
        }
        return;
    }
    std::vector<MeshVertex> vertices;
    vertices.reserve(16);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i)
            vertices.push_back({{xs[i], ys[j]}, {us[i], vs[j]}, color});
    }
    std::vector<int> indices;
    indices.reserve(54);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Corners of one cell, going round from its lower left: for j 1 and i 1 they are 5, 6,
            // 10, 9. Two triangles for each of nine cells make the 54 indices, and neighbours
            // share the 16 vertices.
            const int a = j * 4 + i, b = a + 1, c = a + 5, d = a + 4;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
    painter.DrawMesh(model, vertices, indices, painter.GetRenderer().Sprites().Texture(raster));
}

// The whole nine-slice composed once at its size in pixels and drawn as one copy: no seams between
// the cells at any scale, and one blit instead of nine scaled ones.
bool Image::DrawSlicedCopy(Painter& painter, const Affine& model, const Rect& rect, Color color,
                           SpriteRaster raster, Vec2 native, const std::array<float, 4>& source,
                           const std::array<float, 4>& border) const {
    int flip = 0;
    const auto dst = painter.PixelRect(model, Corners(rect), &flip);
    // False means nothing was drawn and the caller must draw the cells itself.
    if (!dst || flip != 0) return false;
    const int tw = raster.w, th = raster.h;
    // An empty target counts as handled, as no fallback could show anything either.
    if (dst->w <= 0 || dst->h <= 0) return true;
    const Vec2 ppu = painter.PixelsPerUnit(model);
    // Source borders in the texture's pixels; target borders in output pixels, kept inside the rect.
    SliceBorders from = {static_cast<int>(std::lround(source[0] * tw / native.x)),
                         static_cast<int>(std::lround(source[1] * th / native.y)),
                         static_cast<int>(std::lround(source[2] * tw / native.x)),
                         static_cast<int>(std::lround(source[3] * th / native.y))};
    // Rounding can make opposite borders overlap: two borders of 2.5 in a texture 5 pixels wide
    // both round to 3, so the second is cut to 2.
    from[2] = std::min(from[2], tw - from[0]);
    from[3] = std::min(from[3], th - from[1]);
    // Rounds one axis to whole pixels. The first border keeps its size and the second gives way: 6
    // and 6 in a room of 11 become 6 and 5.
    auto pixels = [](float a, float b, float perUnit, int room, int& outA, int& outB) {
        outA = static_cast<int>(std::lround(a * perUnit));
        outB = static_cast<int>(std::lround(b * perUnit));
        if (outA + outB > room) outB = std::max(0, room - outA);
    };
    SliceBorders to{};
    pixels(border[0], border[2], ppu.x, dst->w, to[0], to[2]);
    pixels(border[1], border[3], ppu.y, dst->h, to[1], to[3]);
    // Only the colour is composed into the plate. Alpha is applied at the copy, so a fade does not
    // call for a new plate.
    const std::uint32_t tint = color.Rgb24();
    SpriteCache& sprites = painter.GetRenderer().Sprites();
    // An image counts as moving for a draw whose pixel size differs from the previous one; a size
    // that repeats is settled and goes on to get a plate of its own. These fields change inside a
    // const draw because they only serve as a cache.
    const bool moving = dst->w != drawnW_ || dst->h != drawnH_;
    drawnW_ = dst->w;
    drawnH_ = dst->h;
    const Color alpha(1, 1, 1, color.a);
    // The plate may be of another raster (the scale crossed a rasterisation bucket): found by its own.
    if (moving && ScaledAlike(plate_, *dst) && plate_.tint == tint) {
        const SpriteRaster made{plate_.source, 0, 0};
        if (SDL_Texture* near = sprites.FindSliced(made, plate_.from, plate_.w, plate_.h, plate_.to, tint)) {
            painter.CopyPixels(near, {0, 0, plate_.w, plate_.h}, *dst, 0, alpha);
            // plate_ stays as it is, so the next size is again compared with the size that was
            // really composed, and small steps cannot add up unnoticed.
            return true;
        }
    }
    // Tells the cache which plates were made in the middle of a size change and which at a settled
    // size.
    const auto keep = moving ? SpriteCache::Keep::Passing : SpriteCache::Keep::Lasting;
    SDL_Texture* whole = sprites.Sliced(raster, from, dst->w, dst->h, to, tint, keep);
    if (!whole) return false;
    // Recorded only after composing succeeded, since later draws look the plate up by these exact
    // values.
    plate_ = {raster.id, from, to, dst->w, dst->h, tint};
    painter.CopyPixels(whole, {0, 0, dst->w, dst->h}, *dst, 0, alpha);
    return true;
}

bool Image::ScaledAlike(const Plate& plate, const SDL_Rect& dst) {
    // An unset plate has no size to divide by.
    if (plate.w <= 0 || plate.h <= 0) return false;
    const float rx = static_cast<float>(dst.w) / static_cast<float>(plate.w);
    const float ry = static_cast<float>(dst.h) / static_cast<float>(plate.h);
    // Alike within the rounding of either side to whole pixels.
    const float slack = 1.0f / static_cast<float>(std::min(plate.w, plate.h)) + 0.01f;
    // A 100 x 50 plate has a slack of 0.03: a target of 80 x 40 scales both sides by 0.8 and
    // passes this test, while 80 x 42 differs by 0.04 and is refused. The ratio limits then bound
    // shrinking and growing alike.
    return std::abs(rx - ry) <= slack && rx >= kMovingScaleRatio && rx <= 1.0f / kMovingScaleRatio;
}

void Image::DrawShine(Painter& painter, const Affine& model, const Rect& rect, SDL_Texture* texture,
                      Vec2 uvMax) const {
    // A bright vertical band sweeps across; drawn additively with the sprite itself as the texture,
    // so it lights only where the sprite is opaque.
    const float t = Material::GetGlobalFloat("globalUnscaledTime", 0.0f);
    // At 5 seconds the remainder is 1, so phase is 0.5 and the centre lies at 0.5. Over a period
    // the centre runs from -0.18 to 1.18, so the band enters and leaves fully outside the image
    // and the wrap does not show.
    const float phase = std::fmod(std::max(t, 0.0f), kShinePeriod) / kShinePeriod;
    const float centre = -kShineHalfWidth + phase * (1.0f + 2.0f * kShineHalfWidth);
    const float stops[5] = {0.0f, centre - kShineHalfWidth, centre, centre + kShineHalfWidth, 1.0f};
    const float glow[5] = {0, 0, kShineStrength, 0, 0};
    std::vector<MeshVertex> vertices;
    for (int i = 0; i < 5; ++i) {
        // With the centre at 0.1, the band's left stop of -0.08 moves to 0 and takes 0.55 * (1 -
        // 0.1 / 0.18), about 0.24, in place of 0. The strip between it and the first stop then has
        // no width.
        const float u = std::clamp(stops[i], 0.0f, 1.0f);
        float g = glow[i];
        // A stop clamped to an edge keeps the brightness the band has there.
        if (stops[i] != u) g = kShineStrength * std::max(0.0f, 1.0f - std::abs(u - centre) / kShineHalfWidth);
        const Color c(1, 1, 1, g);
        vertices.push_back({{rect.x + rect.width * u, rect.y}, {u * uvMax.x, uvMax.y}, c});
        vertices.push_back({{rect.x + rect.width * u, rect.y + rect.height}, {u * uvMax.x, 0}, c});
    }
    std::vector<int> indices;
    for (int i = 0; i < 4; ++i) {
        // Each stop added a lower and an upper vertex, so strip i spans vertices 2i to 2i + 3.
        const int a = i * 2;
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    painter.DrawMesh(model, vertices, indices, texture, SDL_BLENDMODE_ADD);
}

void Image::DrawSpotlight(Painter& painter, const Affine& model, const Rect& rect, Color color) const {
    const Material* material = GetMaterial();
    const float radius = material->GetFloat("_Silder", kSpotlightOff);
    if (radius >= kSpotlightOff) return;
    const auto centreValue = material->GetVector("_Center");
    // "_Center" is an offset from the canvas centre in canvas units; find it in this image's space.
    Vec2 centre{centreValue[0], centreValue[1]};
    if (const RectTransform* rt = GetRectTransform()) {
        // If the conversion gives no result, the offset is used as it stands.
        if (auto local = rt->CanvasToLocal(centre)) centre = *local;
    }
    const float inner = std::max(radius, 0.0f);
    // The soft rim is a quarter of the radius but at least 12 units: radius 100 gives 25, radius
    // 20 gives 12.
    const float soft = std::max(12.0f, inner * 0.25f);
    float far = 0;
    for (Vec2 c : Corners(rect))
        far = std::max(far, Vec2::Distance(c, centre));
    // Keeps the three radii in rising order even when the hole outgrows the image; otherwise the
    // outer ring would fold back over the rim.
    far = std::max(far, inner + soft) + 1.0f;
    const float radii[3] = {inner, inner + soft, far};
    // Clear at the rim of the hole, full at the end of the soft edge and level from there on; the
    // mesh blends between the rings.
    const float alpha[3] = {0.0f, color.a, color.a};
    std::vector<MeshVertex> vertices;
    vertices.reserve(3 * kSpotlightSegments);
    for (int ring = 0; ring < 3; ++ring) {
        for (int s = 0; s < kSpotlightSegments; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * s / kSpotlightSegments;
            const Vec2 p = centre + Vec2{std::cos(angle), std::sin(angle)} * radii[ring];
            vertices.push_back({p, {0, 0}, color.WithAlpha(alpha[ring])});
        }
    }
    std::vector<int> indices;
    for (int ring = 0; ring < 2; ++ring) {
        for (int s = 0; s < kSpotlightSegments; ++s) {
            const int a = ring * kSpotlightSegments + s;
            // The modulo closes the circle: for the last segment, 63, b is vertex 0 of the same
            // ring.
            const int b = ring * kSpotlightSegments + (s + 1) % kSpotlightSegments;
            indices.insert(indices.end(),
                           {a, b, b + kSpotlightSegments, a, b + kSpotlightSegments, a + kSpotlightSegments});
        }
    }
    // The overlay covers the image's rect only.
    const auto previous = painter.Clip();
    // The outer ring reaches past the rect and must be cut. Intersecting with the earlier clip
    // keeps an enclosing one in force.
    painter.SetClip(Intersect(previous, painter.PixelBounds(model, Corners(rect))));
    painter.DrawMesh(model, vertices, indices, nullptr);
    // Without this, whatever is drawn next would stay cut to this image's rect.
    painter.SetClip(previous);
}

} // namespace engine
