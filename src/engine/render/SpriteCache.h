#pragma once
// Sprites by resource path ("Icon/Character/Nan/Nan_1"), rasterised once per
// size bucket and kept as textures. SVG is rasterised at the size it is shown
// (rounded up to a half-octave bucket, so a scale tween does not rasterise every
// frame); PNG is used at its own size. A sprite that is missing or does not
// decode is reported once and then drawn as nothing.
#include "engine/core/Vec2.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class SpriteVariant { Normal, Grey };

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite's own size (SVG: its view box; PNG: its pixels); nullopt when it cannot be loaded.
    std::optional<Vec2> NativeSize(std::string_view path);
    // A texture at least `pixels` large (SVG) or the image itself (PNG); null when it cannot be loaded.
    SDL_Texture* Get(std::string_view path, Vec2 pixels, SpriteVariant variant = SpriteVariant::Normal);

    // Rasterisations done so far (each SVG size and variant counts once).
    std::uint64_t RasterCount() const { return rasterCount_; }
    std::size_t TextureCount() const { return textures_.size(); }
    void Clear();

    // The bucketed rasterisation scale for a wanted scale (half-octave steps, at least 1/64).
    static float BucketScale(float wanted);

private:
    struct Source {
        bool ok = false;
        bool svg = false;
        Vec2 size;
    };
    const Source& SourceFor(std::string_view path);
    SDL_Surface* Decode(std::string_view path, const Source& source, float scale) const;

    SDL_Renderer* renderer_;
    std::map<std::string, Source, std::less<>> sources_;
    std::map<std::tuple<std::string, float, int>, SDL_Texture*> textures_;
    std::uint64_t rasterCount_ = 0;
};

// Turns an ARGB8888 surface grey in place (luminance, alpha kept).
void MakeGrey(SDL_Surface* surface);

} // namespace engine
