#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TurnMap.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A vertex in output pixels, with everything interpolated by clipping.
struct ClipVertex {
    // Colours are held as 0..255 floats, so interpolation loses nothing to rounding until ToSdl.
    float x, y, u, v, r, g, b, a;
    ClipVertex Lerp(const ClipVertex& o, float t) const {
        return {x + (o.x - x) * t, y + (o.y - y) * t, u + (o.u - u) * t, v + (o.v - v) * t,
                r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    SDL_Vertex ToSdl() const {
        // Clamping comes before the rounding offset, so 255 becomes 255.5 and truncates back to
        // 255 instead of overflowing the byte.
        auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 255.0f) + 0.5f); };
        return {{x, y}, {byte(r), byte(g), byte(b), byte(a)}, {u, v}};
    }
};

// Keeps the part of a convex polygon on the inside of one edge (Sutherland-Hodgman step).
template <typename Inside, typename Cross>
std::vector<ClipVertex> ClipEdge(const std::vector<ClipVertex>& in, Inside inside, Cross cross) {
    std::vector<ClipVertex> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const ClipVertex& a = in[i];
        // The last vertex pairs with the first, closing the polygon. Empty input skips the loop,
        // so the modulo never sees zero.
        const ClipVertex& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        // A crossing is computed only when the ends lie on different sides, so the divisors in the
        // cross functions are not zero.
        if (ia != ib) out.push_back(a.Lerp(b, cross(a, b)));
    }
    return out;
}

// A turned sprite larger than this (in output pixels) is drawn as triangles, not through a copy of its own.
constexpr int kMaxTurnedSide = 4096;

// Its triangle filler also overflows on big triangles (a crash reading the texture), so long edges are
// halved until every triangle is small.
constexpr float kMaxTriangleEdge = 256.0f;

void EmitSplit(const std::array<ClipVertex, 3>& t, std::vector<SDL_Vertex>& out, std::vector<int>& indices) {
    auto length2 = [](const ClipVertex& a, const ClipVertex& b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    };
    const float e[3] = {length2(t[0], t[1]), length2(t[1], t[2]), length2(t[2], t[0])};
    const int longest = e[0] >= e[1] && e[0] >= e[2] ? 0 : (e[1] >= e[2] ? 1 : 2);
    if (e[longest] > kMaxTriangleEdge * kMaxTriangleEdge) {
        const ClipVertex& a = t[longest];
        const ClipVertex& b = t[(longest + 1) % 3];
        const ClipVertex& c = t[(longest + 2) % 3];
        const ClipVertex mid = a.Lerp(b, 0.5f);
        EmitSplit({a, mid, c}, out, indices);
        EmitSplit({mid, b, c}, out, indices);
        return;
    }
    const int base = static_cast<int>(out.size());
    for (const auto& v : t)
        out.push_back(v.ToSdl());
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

// The software renderer of this SDL version crashes on triangles that reach outside its output,
// so triangles are cut to the output rectangle before they are handed over.
void AppendClipped(const std::array<ClipVertex, 3>& tri, float w, float h, std::vector<SDL_Vertex>& out,
                   std::vector<int>& indices) {
    auto inBounds = [&](const ClipVertex& v) { return v.x >= 0 && v.y >= 0 && v.x <= w && v.y <= h; };
    if (inBounds(tri[0]) && inBounds(tri[1]) && inBounds(tri[2])) {
        EmitSplit(tri, out, indices);
        return;
    }
    std::vector<ClipVertex> poly(tri.begin(), tri.end());
    poly = ClipEdge(
        poly, [](const ClipVertex& v) { return v.x >= 0; },
        [](const ClipVertex& a, const ClipVertex& b) { return a.x / (a.x - b.x); });
    poly = ClipEdge(
        poly, [w](const ClipVertex& v) { return v.x <= w; },
        [w](const ClipVertex& a, const ClipVertex& b) { return (a.x - w) / (a.x - b.x); });
    poly = ClipEdge(
        poly, [](const ClipVertex& v) { return v.y >= 0; },
        [](const ClipVertex& a, const ClipVertex& b) { return a.y / (a.y - b.y); });
    poly = ClipEdge(
        poly, [h](const ClipVertex& v) { return v.y <= h; },
        [h](const ClipVertex& a, const ClipVertex& b) { return (a.y - h) / (a.y - b.y); });
    if (poly.size() < 3) return;
    for (std::size_t i = 1; i + 1 < poly.size(); ++i)
        EmitSplit({poly[0], poly[i], poly[i + 1]}, out, indices);
}
} // namespace

Painter::Painter(Renderer& renderer, const Affine& view, DrawList& list)
    : renderer_(renderer), list_(list), view_(view), output_(renderer.OutputSize()) {}

Vec2 Painter::ToPixels(const Affine& model, Vec2 local) const {
    return view_.Apply(model.Apply(Vec3(local))).XY();
}

Vec2 Painter::PixelsPerUnit(const Affine& model) const {
    const Affine m = view_ * model;
    // The lengths of the mapped unit axes, so turning an object leaves them unchanged and
    // mirroring does not make them negative. A scale of 2 with any rotation gives (2, 2).
    return {std::sqrt(m.a * m.a + m.c * m.c), std::sqrt(m.b * m.b + m.d * m.d)};
}

namespace {
// An unrotated, unsheared map keeps a rect a rect: then the plain copy paths serve (faster in software).
bool AxisAligned(const Affine& m) {
    return m.b == 0.0f && m.c == 0.0f;
}

// Accepts two opposite corners in either order, since a view with y flipped or a mirrored object
// swaps them.
SDL_FRect FloatRect(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
} // namespace

void Painter::FillQuad(const Affine& model, const std::array<Vec2, 4>& corners, Color color) {
    const Affine m = view_ * model;
    if (AxisAligned(m) && !capture_) {
        const SDL_FRect r = FloatRect(m.Apply(Vec3(corners[0])).XY(), m.Apply(Vec3(corners[2])).XY());
        // An opaque fill replaces what is under it: no blending needed.
        list_.Fill(r, color, color.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        ++drawCalls_;
        return;
    }
    std::vector<MeshVertex> vertices;
    vertices.reserve(4);
    for (Vec2 c : corners)
        vertices.push_back({c, {0, 0}, color});
    DrawMesh(model, vertices, {0, 1, 2, 0, 2, 3}, nullptr);
}

void Painter::DrawTexturedQuad(const Affine& model, const std::array<Vec2, 4>& corners, SDL_Texture* texture,
                               Vec2 uvMin, Vec2 uvMax, Color color, SDL_BlendMode blend) {
    int tw = 0, th = 0;
    int flip = SDL_FLIP_NONE;
    const auto dst = PixelRect(model, corners, &flip);
    if (dst && texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
        // A texture shown backwards (uv max before min) flips the copy too.
        if (uvMax.x < uvMin.x) flip ^= SDL_FLIP_HORIZONTAL;
        if (uvMax.y < uvMin.y) flip ^= SDL_FLIP_VERTICAL;
        const float u0 = std::min(uvMin.x, uvMax.x), u1 = std::max(uvMin.x, uvMax.x);
        const float v0 = std::min(uvMin.y, uvMax.y), v1 = std::max(uvMin.y, uvMax.y);
        const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                           static_cast<int>(std::lround((u1 - u0) * tw)),
                           static_cast<int>(std::lround((v1 - v0) * th))};
        if (src.w <= 0 || src.h <= 0 || dst->w <= 0 || dst->h <= 0) return;
        CopyPixels(texture, src, *dst, flip, color, blend);
        return;
    }
    if (texture && !capture_ && DrawTurnedCopy(model, corners, texture, uvMin, uvMax, color, blend)) return;
    // Corners run bottom-left, top-left, top-right, bottom-right; texture v grows downwards.
    const std::vector<MeshVertex> vertices = {
        {corners[0], {uvMin.x, uvMax.y}, color},
        {corners[1], {uvMin.x, uvMin.y}, color},
        {corners[2], {uvMax.x, uvMin.y}, color},
        {corners[3], {uvMax.x, uvMax.y}, color},
    };
    DrawMesh(model, vertices, {0, 1, 2, 0, 2, 3}, texture, blend);
}

bool Painter::DrawTurnedCopy(const Affine& model, const std::array<Vec2, 4>& corners, SDL_Texture* texture,
                             Vec2 uvMin, Vec2 uvMax, Color color, SDL_BlendMode blend) {
    int tw = 0, th = 0;
    if (renderer_.FiltersTriangles() || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0)
        return false;
    const SDL_Rect bounds = PixelBounds(model, corners);
    if (!Visible(bounds)) return true;
    if (bounds.w > kMaxTurnedSide || bounds.h > kMaxTurnedSide) return false;
    // The texel edges shown (as the plain copy rounds them); a reversed range mirrors the part.
    const int sx0 = static_cast<int>(std::lround(uvMin.x * tw)),
              sx1 = static_cast<int>(std::lround(uvMax.x * tw));
    const int sy0 = static_cast<int>(std::lround(uvMin.y * th)),
              sy1 = static_cast<int>(std::lround(uvMax.y * th));
    if (sx0 == sx1 || sy0 == sy1) return true; // nothing of the texture is shown
    const SDL_Rect part{std::min(sx0, sx1), std::min(sy0, sy1), std::abs(sx1 - sx0), std::abs(sy1 - sy0)};
    // Corners run bottom-left, top-left, top-right, bottom-right; the top-left one shows (uvMin.x, uvMin.y).
    const Vec2 topLeft = ToPixels(model, corners[1]);
    const Vec2 alongX = (ToPixels(model, corners[2]) - topLeft) * (1.0f / static_cast<float>(sx1 - sx0));
    const Vec2 alongY = (ToPixels(model, corners[0]) - topLeft) * (1.0f / static_cast<float>(sy1 - sy0));
    const Vec2 corner =
        topLeft + alongX * static_cast<float>(part.x - sx0) + alongY * static_cast<float>(part.y - sy0);
    const auto map = TurnMap::For(corner, alongX, alongY, part.w, part.h);
    if (!map) return true; // squeezed to a line: no area to draw
    SDL_Texture* turned = renderer_.Sprites().Turned(texture, part, *map, color.Rgb24());
    if (!turned) return false;
    list_.Copy(turned, {0, 0, map->box.w, map->box.h}, map->box, SDL_FLIP_NONE, Color(1, 1, 1, color.a),
               blend);
    ++drawCalls_;
    return true;
}

void Painter::DrawMesh(const Affine& model, const std::vector<MeshVertex>& vertices,
                       const std::vector<int>& indices, SDL_Texture* texture, SDL_BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    if (capture_) {
        capture_->push_back({model, vertices, indices, texture, blend});
        return;
    }
    const Affine m = view_ * model;
    // Texture coordinates stay half a texel inside the edges: the software renderer reads the texel at
    // u = 1 or v = 1, one past the end of the row or the image (a crash on the last row).
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    int tw = 0, th = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
        u0 = 0.5f / tw, u1 = 1 - u0, v0 = 0.5f / th, v1 = 1 - v0;
    }
    std::vector<ClipVertex> mapped;
    mapped.reserve(vertices.size());
    for (const MeshVertex& v : vertices) {
        const Vec3 p = m.Apply(Vec3(v.position));
        mapped.push_back({p.x, p.y, std::clamp(v.uv.x, u0, u1), std::clamp(v.uv.y, v0, v1),
                          v.color.r * 255.0f, v.color.g * 255.0f, v.color.b * 255.0f, v.color.a * 255.0f});
    }
    const Vec2 size = output_;
    std::vector<SDL_Vertex> out;
    std::vector<int> clippedIndices;
    out.reserve(vertices.size());
    clippedIndices.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto in = [&](std::size_t k) -> const ClipVertex& {
            return mapped.at(static_cast<std::size_t>(indices[k]));
        };
        AppendClipped({in(i), in(i + 1), in(i + 2)}, size.x, size.y, out, clippedIndices);
    }
    if (clippedIndices.empty()) return;
    list_.Mesh(texture, blend, out, clippedIndices);
    ++drawCalls_;
}

std::optional<int> Painter::Flip(const Affine& model) const {
    const Affine m = view_ * model;
    if (!AxisAligned(m) || capture_) return std::nullopt;
    // Output pixels run y down; local space y up.
    return (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d > 0 ? SDL_FLIP_VERTICAL : 0);
}

std::optional<SDL_Rect> Painter::PixelRect(const Affine& model, const std::array<Vec2, 4>& corners,
                                           int* flip) const {
    const Affine m = view_ * model;
    // Under a capture there is no rect to copy into: everything goes through triangles.
    if (!AxisAligned(m) || capture_) return std::nullopt;
    const Vec2 a = m.Apply(Vec3(corners[1])).XY(); // top-left in the image
    const Vec2 b = m.Apply(Vec3(corners[3])).XY(); // bottom-right
    if (flip) {
        // A mirrored map (negative scale) flips the copy.
        *flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
    }
    // Edges round to the nearest pixel, so quads that share an edge share it in pixels too.
    auto edge = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
    const int x0 = edge(std::min(a.x, b.x)), x1 = edge(std::max(a.x, b.x));
    const int y0 = edge(std::min(a.y, b.y)), y1 = edge(std::max(a.y, b.y));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Painter::Visible(const SDL_Rect& r) const {
    SDL_Rect area{0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)};
    SDL_Rect out;
    // A clip that lies outside the output or is empty hides everything.
    if (clip_ && !SDL_IntersectRect(&area, &*clip_, &out)) return false;
    if (clip_) area = out;
    return SDL_HasIntersection(&area, &r) == SDL_TRUE;
}

void Painter::CopyPixels(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, int flip,
                         Color color, SDL_BlendMode blend) {
    if (!texture || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0 || !Visible(dst)) return;
    SDL_Texture* drawn = texture;
    SDL_Rect from = src;
    // A tint also goes into the copy: colour-modulated blits are the renderer's slowest kind.
    const std::uint32_t tint = color.Rgb24();
    if (flip != SDL_FLIP_NONE || src.w != dst.w || src.h != dst.h || tint != SpriteCache::kNoTint) {
        if (SDL_Texture* exact = renderer_.Sprites().Resized(texture, src, dst.w, dst.h, flip, tint)) {
            drawn = exact;
            from = {0, 0, dst.w, dst.h};
            flip = SDL_FLIP_NONE;
            color = Color(1, 1, 1, color.a);
        }
    }
    // Opaque art at full alpha (room floors, full-screen backgrounds) is copied, not blended: the
    // per-pixel blend is most of a software frame.
    if (blend == SDL_BLENDMODE_BLEND && color.A8() == 255 && renderer_.Sprites().IsOpaque(drawn)) {
        blend = SDL_BLENDMODE_NONE;
    }
    list_.Copy(drawn, from, dst, flip, color, blend);
    ++drawCalls_;
}

SDL_Rect Painter::PixelBounds(const Affine& model, const std::array<Vec2, 4>& corners) const {
    // Starting values far beyond screen coordinates, so the first corner replaces all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : corners) {
        const Vec2 p = ToPixels(model, c);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Rounds outwards so the box covers every touched pixel: 10.6..20.2 gives 10..21, where
    // PixelRect would give 11..20.
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
}

void Painter::BeginCapture() {
    capture_ = std::make_unique<std::vector<CapturedMesh>>();
}

std::vector<CapturedMesh> Painter::EndCapture() {
    std::vector<CapturedMesh> meshes = capture_ ? std::move(*capture_) : std::vector<CapturedMesh>{};
    capture_.reset();
    return meshes;
}

void Painter::KeepAlive(std::shared_ptr<void> owner) {
    list_.KeepAlive(std::move(owner));
}

void Painter::SetClip(const std::optional<SDL_Rect>& clip) {
    const bool same = clip_.has_value() == clip.has_value() && (!clip || SDL_RectEquals(&*clip_, &*clip));
    if (same) return;
    clip_ = clip;
    list_.Clip(clip);
}

} // namespace engine
