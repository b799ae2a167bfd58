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

void Painter::FillQuad(const Affine& model, const std::array<Vec2, 4>& corners, Color color) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(4);
    for (Vec2 c : corners) vertices.push_back({c, {0, 0}, color});
    DrawMesh(model, vertices, {0, 1, 2, 0, 2, 3}, nullptr);
}

void Painter::DrawTexturedQuad(const Affine& model, const std::array<Vec2, 4>& corners, SDL_Texture* texture,
                               Vec2 uvMin, Vec2 uvMax, Color color, SDL_BlendMode blend) {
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
