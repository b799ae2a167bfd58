#pragma once
// Sprites by resource path ("Icon/Character/Nan/Nan_1"), rasterised once per
// size bucket and kept as textures. SVG is rasterised at the size it is shown
// (rounded up to a half-octave bucket, so a scale tween does not rasterise every
// frame); PNG is used at its own size. A sprite that is missing, refused (see
// SpriteFileCheck) or does not decode is reported once and then drawn as
// nothing.
//
// Scaling inside a copy is the software renderer's slowest path (a temporary
// surface per draw), so the cache also keeps derived textures at the exact
// pixel size they are drawn: resized parts of a sprite and whole nine-slices.
// They are made from the same linear filter the renderer would use and are
// dropped after a while unused (EndFrame), so tweened sizes do not pile up.
#include "engine/core/Vec2.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class SpriteVariant { Normal, Grey };

// Nine-slice borders in pixels, in the order images give them: left, bottom, right, top.
using SliceBorders = std::array<int, 4>;

class SpriteCache {
public:
    // Frames a derived texture is kept without being drawn.
    static constexpr std::uint64_t kKeepFrames = 120;
    // Above this many bytes of derived textures, those not drawn in the last frame go at once.
    static constexpr std::size_t kDerivedBudget = 48u << 20;

    static constexpr std::uint32_t kNoTint = 0xFFFFFF;

    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite's own size (SVG: its view box; PNG: its pixels); nullopt when it cannot be loaded.
    std::optional<Vec2> NativeSize(std::string_view path);
    // A texture at least `pixels` large (SVG) or the image itself (PNG); null when it cannot be loaded.
    SDL_Texture* Get(std::string_view path, Vec2 pixels, SpriteVariant variant = SpriteVariant::Normal);

    // `part` of a texture made by Get, resized to exactly w x h pixels, flipped as asked
    // (SDL_RendererFlip bits) and tinted by `tint` (0xRRGGBB, multiplied into the colour channels),
    // so it draws as a plain copy. Null for a texture this cache did not make.
    SDL_Texture* Resized(SDL_Texture* source, const SDL_Rect& part, int w, int h, int flip = 0,
                         std::uint32_t tint = kNoTint);
    // A nine-slice of a texture made by Get in one w x h texture, tinted as Resized: the corners of
    // `from` (source pixels) become the corners of `to` (target pixels), edges stretch along one axis,
    // the middle along both. Null for a texture this cache did not make or for borders that do not fit.
    SDL_Texture* Sliced(SDL_Texture* source, const SliceBorders& from, int w, int h, const SliceBorders& to,
                        std::uint32_t tint = kNoTint);

    // Advances the frame count and drops derived textures left unused.
    void EndFrame();

    // Rasterisations done so far (each SVG size and variant counts once).
    std::uint64_t RasterCount() const { return rasterCount_; }
    // Derived textures made so far.
    std::uint64_t DerivedCount() const { return derivedCount_; }
    std::size_t TextureCount() const;
    std::size_t DerivedTextureCount() const { return derived_.size(); }
    void Clear();

    // The bucketed rasterisation scale for a wanted scale (half-octave steps, at least 1/64).
    static float BucketScale(float wanted);

private:
    struct Raster {
        float scale;
        SpriteVariant variant;
        SDL_Texture* texture; // null: the rasterisation failed (reported once)
    };
    struct Source {
        bool ok = false;
        bool svg = false;
        Vec2 size;
        std::vector<Raster> rasters;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // What a derived texture was made from; `values` depend on the kind.
    struct DerivedKey {
        SDL_Texture* source;
        std::array<int, 12> values;
        bool operator==(const DerivedKey&) const = default;
    };
    struct DerivedHash {
        std::size_t operator()(const DerivedKey& k) const;
    };
    struct Derived {
        SDL_Texture* texture;
        std::size_t bytes;
        std::uint64_t lastFrame;
    };

    Source& SourceFor(std::string_view path);
    SDL_Surface* Decode(std::string_view path, const Source& source, float scale) const;
    SDL_Texture* FindDerived(const DerivedKey& key);
    SDL_Texture* KeepDerived(const DerivedKey& key, SDL_Surface* pixels);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Source, StringHash, std::equal_to<>> sources_;
    // The pixels of every texture made by Get, for the derived ones.
    std::unordered_map<SDL_Texture*, SDL_Surface*> pixels_;
    std::unordered_map<DerivedKey, Derived, DerivedHash> derived_;
    std::size_t derivedBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterCount_ = 0;
    std::uint64_t derivedCount_ = 0;
};

// Turns an ARGB8888 surface grey in place (luminance, alpha kept).
void MakeGrey(SDL_Surface* surface);

} // namespace engine
