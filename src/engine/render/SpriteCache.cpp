#include "engine/render/SpriteCache.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMaxTextureSide = 4096.0f;

SDL_RWops* OpenBytes(const ResourceBytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The SVG loaders leave their stream open.
SDL_Surface* LoadSvg(const ResourceBytes& bytes, int w, int h) {
    SDL_RWops* rw = OpenBytes(bytes);
    SDL_Surface* surface = w > 0 ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return surface;
}
} // namespace

SpriteCache::~SpriteCache() { Clear(); }

void SpriteCache::Clear() {
    for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    sources_.clear();
}

float SpriteCache::BucketScale(float wanted) {
    if (!(wanted > 0.0f) || !std::isfinite(wanted)) return 1.0f;
    const float steps = std::ceil(std::log2(wanted) * 2.0f - 1e-4f);
    return std::max(std::exp2(steps / 2.0f), 1.0f / 64.0f);
}

const SpriteCache::Source& SpriteCache::SourceFor(std::string_view path) {
    if (auto it = sources_.find(path); it != sources_.end()) return it->second;
    Source source;
    auto file = Resources::Locate(path, ResourceKind::Sprite);
    auto bytes = file ? Resources::LoadBytes(*file, ResourceKind::Sprite) : nullptr;
    if (!bytes) {
        LogWarning("sprite \"{}\" not found; drawn as nothing", path);
    } else {
        source.svg = file->size() >= 4 && file->compare(file->size() - 4, 4, ".svg") == 0;
        SDL_Surface* native = source.svg ? LoadSvg(*bytes, 0, 0) : IMG_Load_RW(OpenBytes(*bytes), 1);
        if (!native) {
            LogWarning("sprite \"{}\" does not decode ({}); drawn as nothing", path, IMG_GetError());
        } else {
            source.ok = native->w > 0 && native->h > 0;
            source.size = {static_cast<float>(native->w), static_cast<float>(native->h)};
            SDL_FreeSurface(native);
        }
    }
    return sources_.emplace(std::string(path), source).first->second;
}

std::optional<Vec2> SpriteCache::NativeSize(std::string_view path) {
    const Source& source = SourceFor(path);
    if (!source.ok) return std::nullopt;
    return source.size;
}

SDL_Surface* SpriteCache::Decode(std::string_view path, const Source& source, float scale) const {
    auto bytes = Resources::LoadBytes(path, ResourceKind::Sprite);
    if (!bytes) return nullptr;
    if (!source.svg) return IMG_Load_RW(OpenBytes(*bytes), 1);
    const int w = std::max(1, static_cast<int>(std::lround(source.size.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(source.size.y * scale)));
    return LoadSvg(*bytes, w, h);
}

SDL_Texture* SpriteCache::Get(std::string_view path, Vec2 pixels, SpriteVariant variant) {
    const Source& source = SourceFor(path);
    if (!source.ok) return nullptr;
    float scale = 1.0f;
    if (source.svg) {
        const float wanted = std::max(pixels.x / source.size.x, pixels.y / source.size.y);
        const float largest = kMaxTextureSide / std::max(source.size.x, source.size.y);
        scale = std::min(BucketScale(wanted), largest);
    }
    auto key = std::make_tuple(std::string(path), scale, static_cast<int>(variant));
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;

    SDL_Surface* decoded = Decode(path, source, scale);
    SDL_Surface* surface = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    SDL_Texture* texture = nullptr;
    if (surface) {
        if (variant == SpriteVariant::Grey) MakeGrey(surface);
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        ++rasterCount_;
    }
    if (!texture) LogWarning("sprite \"{}\" could not be rasterised: {}", path, SDL_GetError());
    textures_.emplace(std::move(key), texture); // a failure is remembered too: reported once
    return texture;
}

void MakeGrey(SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            const Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(surface);
}

} // namespace engine
