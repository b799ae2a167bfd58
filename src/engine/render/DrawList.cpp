#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
std::uint32_t Pack(Color c) {
    return (std::uint32_t{c.R8()} << 24) | (std::uint32_t{c.G8()} << 16) | (std::uint32_t{c.B8()} << 8) |
           c.A8();
}
bool SameBytes(const void* a, const void* b, std::size_t n) {
    return n == 0 || std::memcmp(a, b, n) == 0;
}
} // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    keep_.clear();
    width_ = height_ = 0;
    textureGeneration_ = 0;
}

void DrawList::Begin(Color background, int width, int height) {
    Clear();
    background_ = background;
    width_ = width;
    height_ = height;
}

void DrawList::Fill(const SDL_FRect& rect, Color color, SDL_BlendMode blend) {
    Command c{Kind::Fill};
    c.blend = blend;
    c.fill = rect;
    c.rgba = Pack(color);
    commands_.push_back(c);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, int flip, Color color,
                    SDL_BlendMode blend) {
    Command c{Kind::Copy};
    c.blend = blend;
    c.texture = texture;
    c.from = from;
    c.to = to;
    c.flip = flip;
    c.rgba = Pack(color);
    commands_.push_back(c);
}

void DrawList::Mesh(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>& indices) {
    Command c{Kind::Mesh};
    c.blend = blend;
    c.texture = texture;
    c.first = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are kept relative to the mesh's own first vertex.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(c);
}

void DrawList::Clip(const std::optional<SDL_Rect>& clip) {
    Command c{Kind::Clip};
    c.to = clip ? *clip : SDL_Rect{0, 0, -1, -1};
    commands_.push_back(c);
}

bool DrawList::SameAs(const DrawList& other) const {
    if (width_ != other.width_ || height_ != other.height_ || textureGeneration_ != other.textureGeneration_)
        return false;
    if (Pack(background_) != Pack(other.background_)) return false;
    if (commands_.size() != other.commands_.size() || vertices_.size() != other.vertices_.size() ||
        indices_.size() != other.indices_.size())
        return false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& a = commands_[i];
        const Command& b = other.commands_[i];
        const bool same = a.kind == b.kind && a.blend == b.blend && a.texture == b.texture &&
                          a.flip == b.flip && a.rgba == b.rgba && a.first == b.first &&
                          a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
                          SameBytes(&a.fill, &b.fill, sizeof a.fill) && SDL_RectEquals(&a.from, &b.from) &&
                          SDL_RectEquals(&a.to, &b.to);
        if (!same) return false;
    }
    return SameBytes(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) &&
           SameBytes(indices_.data(), other.indices_.data(), indices_.size() * sizeof(int));
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    std::uint32_t index = 0;
    for (const Command& c : commands_) {
        const Uint8 r = c.rgba >> 24, g = (c.rgba >> 16) & 0xFF, b = (c.rgba >> 8) & 0xFF, a = c.rgba & 0xFF;
        switch (c.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, r, g, b, a);
            SDL_RenderFillRectF(renderer, &c.fill);
            break;
        case Kind::Copy:
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, r, g, b);
            SDL_SetTextureAlphaMod(c.texture, a);
            if (c.flip == SDL_FLIP_NONE) {
                SDL_RenderCopy(renderer, c.texture, &c.from, &c.to);
            } else {
                SDL_RenderCopyEx(renderer, c.texture, &c.from, &c.to, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(c.flip));
            }
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            break;
        case Kind::Mesh:
            if (c.texture)
                SDL_SetTextureBlendMode(c.texture, c.blend);
            else
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first,
                               static_cast<int>(c.vertexCount), indices_.data() + index,
                               static_cast<int>(c.indexCount));
            index += c.indexCount;
            break;
        case Kind::Clip:
            SDL_RenderSetClipRect(renderer, c.to.w < 0 ? nullptr : &c.to);
            break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace engine
