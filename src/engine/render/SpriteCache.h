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
// pixel size they are drawn: resized parts of a sprite, whole nine-slices and
// turned (rotated) parts, filtered where the renderer's triangles would not be.
// They are made from the same linear filter the renderer would use and are
// dropped after a while unused (EndFrame), so tweened sizes do not pile up.
//
// Memory: on a software renderer a texture's pixels are this process's own
// memory, so textures are made as streaming ones, written in place (no
// surface beside them while they are made) and read in place when a derived
// texture is made from a raster: no CPU copy exists. On a GPU the CPU copy of a
// raster (what derived textures are made from) is
// freed at the end of the frame when it is cheap to make again (an SVG raster
// kept in the store), else once no derived texture was made
// from it for a while, and made again if one is wanted later; a raster not drawn
// for a while (a few frames for one the store gives back) goes when the rasters
// are over their budget (a closed panel's or a left level's art); both budgets
// scale with the output's size. Textures that are opaque are known, so they
// are copied without blending.
#include "engine/core/Vec2.h"
#include "engine/render/RasterStore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct TurnMap;

enum class SpriteVariant { Normal, Grey };

// Nine-slice borders in pixels, in the order images give them: left, bottom, right, top.
using SliceBorders = std::array<int, 4>;

class SpriteCache {
public:
    // Frames a derived texture (or a raster's CPU copy) is kept without being used.
    static constexpr std::uint64_t kKeepFrames = 120;
    // Over the budget, frames a raster that the store gives back is kept without being drawn (the art
    // of a screen left behind a mask goes before the next screen has made all of its own).
    static constexpr std::uint64_t kKeepStoredFrames = 8;
    // Budgets in screens' worth of pixels: above them, derived textures not drawn in the last frame
    // go at once, and rasters not drawn for kKeepFrames.
    static constexpr double kDerivedScreens = 1.0;
    static constexpr double kRasterScreens = 1.0;

    static constexpr std::uint32_t kNoTint = 0xFFFFFF;

    explicit SpriteCache(SDL_Renderer* renderer);
    // Whether textures are written and read in place (the default on a software renderer); off, a
    // CPU copy of each raster is kept for making derived textures, as on a GPU.
    void SetPixelsInTextures(bool inTextures) { pixelsInTextures_ = inTextures; }
    bool PixelsInTextures() const { return pixelsInTextures_; }
    // The output's size in pixels, which the budgets scale with.
    void SetOutputPixels(std::size_t pixels) { outputPixels_ = pixels; }
    std::size_t DerivedBudget() const {
        return static_cast<std::size_t>(kDerivedScreens * 4.0 * static_cast<double>(outputPixels_));
    }
    std::size_t RasterBudget() const {
        return static_cast<std::size_t>(kRasterScreens * 4.0 * static_cast<double>(outputPixels_));
    }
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
    // `part` of a texture made by Get drawn through a turning map into a texture the size of the
    // map's box, filtered (see TurnMap), and tinted as Resized. Null for a texture this cache did not
    // make, a part outside it or a box too large.
    SDL_Texture* Turned(SDL_Texture* source, const SDL_Rect& part, const TurnMap& map,
                        std::uint32_t tint = kNoTint);

    // Whether a texture made by this cache has no pixel that is not fully opaque.
    bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }

    // Advances the frame count and drops derived textures, CPU copies and rasters left unused.
    void EndFrame();
    // A new scene was loaded and its first frame is about to be drawn: the art of the scene left
    // behind goes, within the budgets or not, before the new scene's is made. Rasters the store gives
    // back go now with what was derived from them (made again if the new scene shows them too); the
    // rest at the end of the frame unless it draws them.
    void SceneChanged();

    // Where rasters of SVG art are kept between runs (no folder: none are).
    RasterStore& Store() { return store_; }

    // Rasters made so far (each sprite size and variant counts once), from whatever source.
    std::uint64_t RasterCount() const { return rasterCount_; }
    // Times the SVG rasteriser ran (rasters not found in the store).
    std::uint64_t SvgRasterCount() const { return svgRasterCount_; }
    // Derived textures made so far.
    std::uint64_t DerivedCount() const { return derivedCount_; }
    std::size_t TextureCount() const;
    std::size_t DerivedTextureCount() const { return derived_.size(); }
    // CPU copies of rasters held now.
    std::size_t PixelCopyCount() const { return pixels_.size(); }
    // Bytes of textures held now (rasters and derived).
    std::size_t TextureBytes() const { return rasterBytes_ + derivedBytes_; }
    void Clear();

    // The bucketed rasterisation scale for a wanted scale (half-octave steps, at least 1/64).
    static float BucketScale(float wanted);

private:
    struct Raster {
        float scale;
        SpriteVariant variant;
        SDL_Texture* texture; // null: the rasterisation failed (reported once)
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        bool cheap = false; // read back from the store when wanted again
    };
    // Where a raster's pixels come from, to make its CPU copy again.
    struct Origin {
        std::string path;
        float scale;
        SpriteVariant variant;
    };
    struct PixelCopy {
        SDL_Surface* surface;
        std::uint64_t lastFrame;
        bool cheap; // made again without the SVG rasteriser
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
    // The pixel size of an SVG raster at `scale`.
    static std::pair<int, int> RasterSize(const Source& source, float scale);
    // The sprite's pixels at `scale` as ARGB8888: the image itself, or an SVG raster from the store
    // or else rasterised (and stored).
    // `cheap`: whether the same pixels can be had again without the SVG rasteriser.
    SDL_Surface* Decode(std::string_view path, const Source& source, float scale, bool* cheap) const;
    // On a software renderer, a texture of the stored raster decoded in place; null when none is stored.
    SDL_Texture* StoredInPlace(std::string_view path, const Source& source, float scale,
                               SpriteVariant variant, bool* opaque);
    // The raster's pixels as ARGB8888 in the given variant; null when they do not decode.
    SDL_Surface* Pixels(std::string_view path, const Source& source, float scale, SpriteVariant variant,
                        bool* cheap) const;
    // The pixels of a texture made by Get, readable while this lives: locked in the texture itself,
    // or its CPU copy (made again if it was freed). Empty for other textures.
    class SourcePixels {
    public:
        SourcePixels() = default;
        SourcePixels(SDL_Surface* surface, SDL_Texture* locked) : surface_(surface), locked_(locked) {}
        SourcePixels(SourcePixels&& o) noexcept
            : surface_(std::exchange(o.surface_, nullptr)), locked_(std::exchange(o.locked_, nullptr)) {}
        SourcePixels& operator=(SourcePixels&&) = delete;
        ~SourcePixels();
        SDL_Surface* get() const { return surface_; }
        explicit operator bool() const { return surface_ != nullptr; }

    private:
        SDL_Surface* surface_ = nullptr; // a view of the locked texture, or the cache's copy
        SDL_Texture* locked_ = nullptr;  // set: surface_ is a view, freed and unlocked here
    };
    SourcePixels PixelsOf(SDL_Texture* texture);
    // A texture of these pixels (left to the caller); `opaque` tells whether none is translucent.
    SDL_Texture* Upload(const SDL_Surface& pixels, bool* opaque);
    // A w x h texture whose pixels `draw` writes into the surface it is given (ARGB8888, zeroed):
    // in place, or into a surface then uploaded. Null when it cannot be made or `draw` fails.
    template <typename Draw> SDL_Texture* Compose(int w, int h, bool* opaque, Draw&& draw);
    // Frees a raster with its CPU copy and every texture derived from it.
    void DropRaster(SDL_Texture* texture);
    // Frees the rasters not drawn for kKeepFrames (kKeepStoredFrames for one the store gives back), or,
    // with `sinceFrame`, every raster not drawn since that frame.
    void DropUnusedRasters(std::optional<std::uint64_t> sinceFrame = std::nullopt);
    SDL_Texture* FindDerived(const DerivedKey& key);
    SDL_Texture* KeepDerived(const DerivedKey& key, SDL_Texture* texture, bool opaque);

    SDL_Renderer* renderer_;
    bool pixelsInTextures_ = false;
    bool sceneChanged_ = false;
    std::unordered_map<std::string, Source, StringHash, std::equal_to<>> sources_;
    // The CPU copies of textures made by Get that derived ones were made from lately.
    std::unordered_map<SDL_Texture*, PixelCopy> pixels_;
    std::unordered_map<SDL_Texture*, Origin> origins_;
    std::unordered_set<SDL_Texture*> opaque_;
    std::unordered_map<DerivedKey, Derived, DerivedHash> derived_;
    std::size_t derivedBytes_ = 0;
    std::size_t rasterBytes_ = 0;
    std::size_t outputPixels_ = 540u * 1170u;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterCount_ = 0;
    mutable std::uint64_t svgRasterCount_ = 0;
    mutable RasterStore store_;
    std::uint64_t derivedCount_ = 0;
};

// Turns an ARGB8888 surface grey in place (luminance, alpha kept).
void MakeGrey(SDL_Surface* surface);

} // namespace engine
