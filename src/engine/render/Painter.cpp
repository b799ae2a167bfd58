#include "engine/render/Painter.h"

#include "engine/render/Renderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
} // namespace

Vec2 Painter::ToPixels(const Affine& model, Vec2 local) const {
    return view_.Apply(model.Apply(Vec3(local))).XY();
}

Vec2 Painter::PixelsPerUnit(const Affine& model) const {
    const Affine m = view_ * model;
    return {std::sqrt(m.a * m.a + m.c * m.c), std::sqrt(m.b * m.b + m.d * m.d)};
}

namespace {
// An unrotated, unsheared map keeps a rect a rect: then the plain copy paths serve (faster in software).
bool AxisAligned(const Affine& m) { return m.b == 0.0f && m.c == 0.0f; }

SDL_FRect PixelRect(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
} // namespace

void Painter::FillQuad(const Affine& model, const std::array<Vec2, 4>& corners, Color color) {
    const Affine m = view_ * model;
    if (AxisAligned(m)) {
        const SDL_FRect r = PixelRect(m.Apply(Vec3(corners[0])).XY(), m.Apply(Vec3(corners[2])).XY());
        SDL_Renderer* sdl = renderer_.Sdl();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, color.R8(), color.G8(), color.B8(), color.A8());
        SDL_RenderFillRectF(sdl, &r);
        ++drawCalls_;
        return;
    }
    std::vector<MeshVertex> vertices;
    vertices.reserve(4);
    for (Vec2 c : corners) vertices.push_back({c, {0, 0}, color});
    DrawMesh(model, vertices, {0, 1, 2, 0, 2, 3}, nullptr);
}

void Painter::DrawTexturedQuad(const Affine& model, const std::array<Vec2, 4>& corners, SDL_Texture* texture,
                               Vec2 uvMin, Vec2 uvMax, Color color, SDL_BlendMode blend) {
    const Affine m = view_ * model;
    int tw = 0, th = 0;
    if (AxisAligned(m) && texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
        const Vec2 a = m.Apply(Vec3(corners[1])).XY(); // top-left in the image
        const Vec2 b = m.Apply(Vec3(corners[3])).XY(); // bottom-right
        // A mirrored map (negative scale) flips the copy.
        int flip = SDL_FLIP_NONE;
        if ((b.x < a.x) != (uvMax.x < uvMin.x)) flip |= SDL_FLIP_HORIZONTAL;
        if ((b.y < a.y) != (uvMax.y < uvMin.y)) flip |= SDL_FLIP_VERTICAL;
        const float u0 = std::min(uvMin.x, uvMax.x), u1 = std::max(uvMin.x, uvMax.x);
        const float v0 = std::min(uvMin.y, uvMax.y), v1 = std::max(uvMin.y, uvMax.y);
        const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                           static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
        if (src.w <= 0 || src.h <= 0) return;
        const SDL_FRect dst = PixelRect(a, b);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, color.R8(), color.G8(), color.B8());
        SDL_SetTextureAlphaMod(texture, color.A8());
        SDL_RenderCopyExF(renderer_.Sdl(), texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        ++drawCalls_;
        return;
    }
    // Corners run bottom-left, top-left, top-right, bottom-right; texture v grows downwards.
    const std::vector<MeshVertex> vertices = {
        {corners[0], {uvMin.x, uvMax.y}, color},
        {corners[1], {uvMin.x, uvMin.y}, color},
        {corners[2], {uvMax.x, uvMin.y}, color},
        {corners[3], {uvMax.x, uvMax.y}, color},
    };
    DrawMesh(model, vertices, {0, 1, 2, 0, 2, 3}, texture, blend);
}

void Painter::DrawMesh(const Affine& model, const std::vector<MeshVertex>& vertices, const std::vector<int>& indices,
                       SDL_Texture* texture, SDL_BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    const Affine m = view_ * model;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const MeshVertex& v : vertices) {
        const Vec3 p = m.Apply(Vec3(v.position));
        out.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    SDL_Renderer* sdl = renderer_.Sdl();
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(sdl, blend);
    }
    SDL_RenderGeometry(sdl, texture, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls_;
}

SDL_Rect Painter::PixelBounds(const Affine& model, const std::array<Vec2, 4>& corners) const {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : corners) {
        const Vec2 p = ToPixels(model, c);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
}

void Painter::SetClip(const std::optional<SDL_Rect>& clip) {
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_.Sdl(), clip ? &*clip : nullptr);
}

} // namespace engine
