/*
 * Turns sprite files into SDL textures and keeps them for reuse, along with copies already
 * resized, sliced or turned and tinted. Get finds or makes a raster for a path, scale and variant;
 * Resized, Sliced and Turned then look up a key built on that raster, and on a miss read its
 * pixels through PixelsOf, draw in Compose and store the result with KeepDerived. With a software
 * renderer pixels are read and written inside the textures; otherwise CPU copies are kept beside
 * them. Each use stamps the current frame, and EndFrame, due once after each frame's drawing,
 * evicts by those stamps.
 */
#include "engine/render/SpriteCache.h"

#include "engine/render/SpriteFileCheck.h"
#include "engine/render/SvgSize.h"
#include "engine/render/TurnMap.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace engine {

namespace {
// Caps the longer side of a rasterised SVG; a PNG keeps its own size.
constexpr float kMaxTextureSide = 4096.0f;
constexpr int kMaxDerivedSide = 8192;

// A stream over checked (so non-empty) sprite bytes; the decoders leave it open.
struct CloseStream {
    void operator()(SDL_RWops* rw) const {
        if (rw) SDL_RWclose(rw);
    }
};
// The stream reads the bytes where they lie, so they must outlive it. SDL takes the length as an
// int, hence the cap.
std::unique_ptr<SDL_RWops, CloseStream> OpenBytes(const ResourceBytes& bytes) {
    return std::unique_ptr<SDL_RWops, CloseStream>(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX))));
}
// Mirrors an ARGB8888 surface in place along the asked axes (SDL_RendererFlip bits).
void Mirror(SDL_Surface* s, int flip) {
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    if (flip & SDL_FLIP_HORIZONTAL) {
        for (int y = 0; y < s->h; ++y)
            std::reverse(px + y * stride, px + y * stride + s->w);
    }
    if (flip & SDL_FLIP_VERTICAL) {
        // Half the rows are enough, as each swap settles two: with height 5, rows 0 and 4 then 1
        // and 3 change places and row 2 stays.
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
    }
}
// Multiplies the colour channels of an ARGB8888 surface by a tint (0xRRGGBB), as a colour-modulated
// copy would, so the copy itself needs no modulation (the renderer's slow path).
void Tint(SDL_Surface* s, std::uint32_t tint) {
    if (tint == SpriteCache::kNoTint) return;
    // Per channel, every byte times the tint's byte over 255, looked up rather than divided per pixel.
    std::array<std::array<Uint8, 256>, 3> scaled{};
    for (int c = 0; c < 3; ++c) {
        // Channels run red, green, blue, at shifts 16, 8 and 0. A tint byte of 128 turns 200 into
        // 200 * 128 / 255 = 100. Alpha is left as it was.
        const Uint32 t = (tint >> (16 - 8 * c)) & 0xFF;
        for (Uint32 v = 0; v < 256; ++v)
            scaled[c][v] = static_cast<Uint8>(v * t / 255);
    }
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            row[x] = (p & 0xFF000000u) | (Uint32{scaled[0][(p >> 16) & 0xFF]} << 16) |
                     (Uint32{scaled[1][(p >> 8) & 0xFF]} << 8) | scaled[2][p & 0xFF];
        }
    }
}
// No pixel of an ARGB8888 surface is translucent.
bool Opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}
// The surface as ARGB8888 (the one given is freed); null stays null.
SDL_Surface* InArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    // The input is freed even when the conversion fails, so the caller owns only what is returned.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}
} // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // Decides between the two ways of working used throughout the class. A null renderer or a
    // failed query selects separate CPU copies.
    pixelsInTextures_ =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Must run while the SDL renderer still exists, since it destroys textures.
SpriteCache::~SpriteCache() {
    Clear();
}

// Only a view into a locked texture is released here, the view before the memory it points to.
// Without a lock the surface belongs to pixels_ and stays.
SpriteCache::SourcePixels::~SourcePixels() {
    if (!locked_) return;
    SDL_FreeSurface(surface_);
    SDL_UnlockTexture(locked_);
}

// Copies the pixels, so the caller still owns and frees the surface.
SDL_Texture* SpriteCache::Upload(const SDL_Surface& pixels, bool* opaque) {
    *opaque = Opaque(&pixels);
    if (!pixelsInTextures_ || pixels.format->format != SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(&pixels));
    // Streaming access is what lets PixelsOf lock the texture later and read the pixels back.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             pixels.w, pixels.h);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND); // as made from a surface
    return texture;
}

// Makes a w x h texture by letting `draw` fill an ARGB8888 surface that starts out transparent. If
// `draw` returns false or SDL fails, nothing is kept and the result is null; `opaque` means
// something only when a texture is returned.
template <typename Draw> SDL_Texture* SpriteCache::Compose(int w, int h, bool* opaque, Draw&& draw) {
    if (!pixelsInTextures_) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return nullptr;
        SDL_Texture* texture = draw(surface) ? Upload(*surface, opaque) : nullptr;
        SDL_FreeSurface(surface);
        return texture;
    }
    // The software renderer's texture is a zeroed surface of its own: drawn into where it lies.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) return nullptr;
    // Translucent pixels have to mix with what lies behind them, as they do for textures made from
    // a surface.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    // Without a view `draw` is not called, and the texture is destroyed below like after a failed
    // drawing.
    const bool drawn = view && draw(view);
    if (drawn) *opaque = Opaque(view);
    // Frees only the surface header, as the pixels belong to the texture. It goes before the
    // unlock, which ends access to that memory.
    SDL_FreeSurface(view);
    SDL_UnlockTexture(texture);
    if (drawn) return texture;
    SDL_DestroyTexture(texture);
    return nullptr;
}

// Empties every table keyed by texture address together with the textures, since SDL may hand out
// the same address again. Sources are forgotten too, so each file is loaded and checked anew at
// its next use. Pointers handed out earlier are dead afterwards.
void SpriteCache::Clear() {
    for (auto& [key, d] : derived_)
        SDL_DestroyTexture(d.texture);
    derived_.clear();
    derivedBytes_ = 0;
    for (auto& [texture, copy] : pixels_)
        SDL_FreeSurface(copy.surface);
    pixels_.clear();
    origins_.clear();
    opaque_.clear();
    rasterBytes_ = 0;
    for (auto& [path, source] : sources_) {
        for (const Raster& r : source.rasters) {
            if (r.texture) SDL_DestroyTexture(r.texture);
        }
    }
    sources_.clear();
}

// Counts raster entries, including remembered failures that hold no texture; derived textures are
// not part of it.
std::size_t SpriteCache::TextureCount() const {
    std::size_t n = 0;
    for (const auto& [path, source] : sources_)
        n += source.rasters.size();
    return n;
}

// Rounds up to the next half power of two, so a sprite that grows smoothly needs few rasters and
// is not enlarged from a smaller one. For 3, log2 is 1.585, doubled 3.17, rounded up 4, giving 4;
// for 1.3 the result is about 1.414.
float SpriteCache::BucketScale(float wanted) {
    // Written as a negation so that NaN is caught as well; zero, negative and infinite values also
    // give 1.
    if (!(wanted > 0.0f) || !std::isfinite(wanted)) return 1.0f;
    // The small subtraction keeps a value a hair above a step, such as 2.00001, at 2 instead of
    // lifting it to 2.83.
    const float steps = std::ceil(std::log2(wanted) * 2.0f - 1e-4f);
    return std::max(std::exp2(steps / 2.0f), 1.0f / 64.0f);
}

// Returns the entry for a path, creating it on first use. A file that is missing, refused or
// undecodable gets an entry with ok unset, so it is loaded and logged once and not again until
// Clear.
SpriteCache::Source& SpriteCache::SourceFor(std::string_view path) {
    if (auto it = sources_.find(path); it != sources_.end()) return it->second;
    Source source;
    auto bytes = Resources::LoadBytes(path, ResourceKind::Sprite); // logs a missing or refused path
    auto file = bytes ? Resources::Locate(path, ResourceKind::Sprite) : std::nullopt;
    if (bytes && file) {
        // The located file name decides the type, and the match is case-sensitive.
        source.svg = file->size() >= 4 && file->compare(file->size() - 4, 4, ".svg") == 0;
        if (std::string why = CheckSpriteFile(*bytes, source.svg); !why.empty()) {
            LogWarning("sprite \"{}\" ({}) refused: {}; drawn as nothing", path, *file, why);
        } else if (source.svg) {
            // The size an SVG states is its native size: it is rasterised only when drawn, at the drawn
            // size (rasterising a full-screen background only to learn its size would cost as much as
            // the whole rest of start-up).
            source.ok = true;
            source.size = *SvgDeclaredSize({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
        } else if (SDL_Surface* native = IMG_LoadPNG_RW(OpenBytes(*bytes).get())) {
            // The PNG is decoded here only to learn its size; Decode reads it again when the
            // pixels are wanted.
            source.ok = native->w > 0 && native->h > 0;
            source.size = {static_cast<float>(native->w), static_cast<float>(native->h)};
            SDL_FreeSurface(native);
        } else {
            LogWarning("sprite \"{}\" does not decode ({}); drawn as nothing", path, IMG_GetError());
        }
    }
    return sources_.emplace(std::string(path), std::move(source)).first->second;
}

std::optional<Vec2> SpriteCache::NativeSize(std::string_view path) {
    const Source& source = SourceFor(path);
    if (!source.ok) return std::nullopt;
    return source.size;
}

// Rounds each side to the nearest pixel but never below 1: 100x3 at 1/64 gives 2x1. Decode and
// StoredInPlace both use it, so they ask the store for the same size.
std::pair<int, int> SpriteCache::RasterSize(const Source& source, float scale) {
    return {std::max(1, static_cast<int>(std::lround(source.size.x * scale))),
            std::max(1, static_cast<int>(std::lround(source.size.y * scale)))};
}

// Returns pixels the caller must free, or null. `cheap` tells whether the same pixels can be had
// from the store next time, which later decides how long they are kept. The scale matters only for
// SVGs.
SDL_Surface* SpriteCache::Decode(std::string_view path, const Source& source, float scale,
                                 bool* cheap) const {
    auto bytes = Resources::LoadBytes(path, ResourceKind::Sprite);
    if (!bytes) return nullptr;
    *cheap = false; // an image file is decoded again, which is not much cheaper than rasterising
    if (!source.svg) return InArgb(IMG_LoadPNG_RW(OpenBytes(*bytes).get()));
    const auto [w, h] = RasterSize(source, scale);
    // Drawn once at this size, on this machine or by the content build: the pixels are kept.
    if (SDL_Surface* kept = store_.Load(*bytes, w, h)) {
        *cheap = true;
        return kept;
    }
    // Reached when the store has nothing for these bytes at this size. The drawing is saved for
    // next time, and it counts as cheap only if that save succeeds.
    SDL_Surface* drawn = InArgb(IMG_LoadSizedSVG_RW(OpenBytes(*bytes).get(), w, h));
    ++svgRasterCount_;
    LogDebug("sprite \"{}\" rasterised at {}x{}", path, w, h);
    *cheap = drawn && store_.Save(*bytes, *drawn);
    return drawn;
}

// The returned texture stays owned by the cache and can be dropped by EndFrame, SceneChanged or
// Clear, so ask again each frame instead of holding on to it. Null means the sprite cannot be
// drawn.
SDL_Texture* SpriteCache::Get(std::string_view path, Vec2 pixels, SpriteVariant variant) {
    Source& source = SourceFor(path);
    if (!source.ok) return nullptr;
    float scale = 1.0f;
    if (source.svg) {
        // The larger ratio makes the raster cover the wanted box on both axes. A 100x50 sprite
        // wanted at 300x100 has ratios 3 and 2; 3 rounds up to 4, so it is rasterised at 400x200.
        const float wanted = std::max(pixels.x / source.size.x, pixels.y / source.size.y);
        const float largest = kMaxTextureSide / std::max(source.size.x, source.size.y);
        // The cap comes after the rounding: a sprite 1000 wide wanted at 5 times rounds to about
        // 5.66, then is held at 4.096, which is 4096 pixels.
        scale = std::min(BucketScale(wanted), largest);
    }
    for (Raster& r : source.rasters) {
        // Exact comparison of floats works because scales come from the same few steps or from the
        // same cap. A remembered failure matches too and returns null without another try.
        if (r.scale == scale && r.variant == variant) {
            r.lastFrame = frame_;
            return r.texture;
        }
    }
    bool cheap = false, opaque = false;
    // Stored pixels are decoded straight into the texture when it can be written in place.
    SDL_Texture* texture = StoredInPlace(path, source, scale, variant, &opaque);
    cheap = texture != nullptr;
    if (!texture) {
        if (SDL_Surface* surface = Pixels(path, source, scale, variant, &cheap)) {
            texture = Upload(*surface, &opaque);
            // From here pixels_ owns the surface; in the other branch it is freed at once.
            if (texture && !pixelsInTextures_) {
                // Kept while derived textures are made from it; freed after a while without (EndFrame).
                pixels_.emplace(texture, PixelCopy{surface, frame_, cheap});
            } else {
                SDL_FreeSurface(surface); // in place, derived textures read the texture itself
            }
            ++rasterCount_;
        }
    } else {
        ++rasterCount_;
    }
    std::size_t bytes = 0;
    if (texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Four bytes a pixel, so 400x200 adds 320000. The same number is stored with the raster,
        // to be subtracted when it is dropped.
        bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
        rasterBytes_ += bytes;
        if (opaque) opaque_.insert(texture);
        // Lets PixelsOf make the pixels again after the CPU copy is gone. Derived textures get no
        // origin, so they cannot serve as a source for further ones.
        origins_.emplace(texture, Origin{std::string(path), scale, variant});
    }
    if (!texture) LogWarning("sprite \"{}\" could not be rasterised: {}", path, SDL_GetError());
    source.rasters.push_back(
        {scale, variant, texture, bytes, frame_, cheap}); // a failure is remembered too: reported once
    return texture;
}

// Null here is no error: it means Get should take the ordinary way through Pixels and Upload.
SDL_Texture* SpriteCache::StoredInPlace(std::string_view path, const Source& source, float scale,
                                        SpriteVariant variant, bool* opaque) {
    if (!pixelsInTextures_ || !source.svg) return nullptr;
    auto bytes = Resources::LoadBytes(path, ResourceKind::Sprite);
    if (!bytes) return nullptr;
    const auto [w, h] = RasterSize(source, scale);
    const auto file = store_.Find(*bytes, w, h);
    if (!file) return nullptr;
    return Compose(w, h, opaque, [&](SDL_Surface* target) {
        if (!store_.DecodeInto(*file, *target)) return false;
        // The store holds the coloured pixels, shared by all variants, so grey is applied after
        // reading.
        if (variant == SpriteVariant::Grey) MakeGrey(target);
        return true;
    });
}

// Greying comes after Decode, which may save to the store, so the stored pixels keep their
// colours.
SDL_Surface* SpriteCache::Pixels(std::string_view path, const Source& source, float scale,
                                 SpriteVariant variant, bool* cheap) const {
    SDL_Surface* surface = Decode(path, source, scale, cheap);
    if (surface && variant == SpriteVariant::Grey) MakeGrey(surface);
    return surface;
}

// Gives the CPU pixels of a raster made by Get, empty for any other texture. They come from the
// locked texture itself, from the kept copy, or from the file decoded again. Keep the result in
// scope while reading, as its destructor ends the lock.
SpriteCache::SourcePixels SpriteCache::PixelsOf(SDL_Texture* texture) {
    auto origin = origins_.find(texture);
    if (origin == origins_.end()) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (pixelsInTextures_) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return {};
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        if (!view) {
            SDL_UnlockTexture(texture);
            return {};
        }
        return {view, texture};
    }
    if (auto it = pixels_.find(texture); it != pixels_.end()) {
        // Renewing the stamp keeps a copy that is not cheap from ageing out while derived textures
        // are still being made from it.
        it->second.lastFrame = frame_;
        return {it->second.surface, nullptr};
    }
    auto source = sources_.find(origin->second.path);
    if (source == sources_.end()) return {};
    bool cheap = false;
    SDL_Surface* surface =
        Pixels(origin->second.path, source->second, origin->second.scale, origin->second.variant, &cheap);
    if (!surface) return {};
    if (surface->w != w || surface->h != h) { // the file changed under us: not the texture's pixels
        SDL_FreeSurface(surface);
        return {};
    }
    pixels_.emplace(texture, PixelCopy{surface, frame_, cheap});
    return {surface, nullptr};
}

// Destroys a raster and everything made from it. The entry in Source::rasters and the share in
// rasterBytes_ are left to the caller, which is usually in the middle of erasing that entry.
void SpriteCache::DropRaster(SDL_Texture* texture) {
    for (auto it = derived_.begin(); it != derived_.end();) {
        // Keys hold the source's address. A survivor would be found by a later raster that
        // happened to get the same address, and show the wrong picture.
        if (it->first.source != texture) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        derivedBytes_ -= it->second.bytes;
        opaque_.erase(it->second.texture);
        it = derived_.erase(it);
    }
    if (auto it = pixels_.find(texture); it != pixels_.end()) {
        SDL_FreeSurface(it->second.surface);
        pixels_.erase(it);
    }
    origins_.erase(texture);
    opaque_.erase(texture);
    SDL_DestroyTexture(texture);
}

std::size_t SpriteCache::DerivedHash::operator()(const DerivedKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.source);
    // Going through unsigned keeps negative values, such as a part's offset, from being
    // sign-extended; order matters, so swapped values hash differently.
    for (int v : k.values)
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return h;
}

// A hit renews the stamp, which is what keeps a derived texture alive through EndFrame.
SDL_Texture* SpriteCache::FindDerived(const DerivedKey& key) {
    auto it = derived_.find(key);
    if (it == derived_.end()) return nullptr;
    it->second.lastFrame = frame_;
    return it->second.texture;
}

// Keeps a texture made for `key` (null stays null).
SDL_Texture* SpriteCache::KeepDerived(const DerivedKey& key, SDL_Texture* texture, bool opaque) {
    // Unlike a failed raster, a failed derived texture is not remembered, so the next call tries
    // again.
    if (!texture) return nullptr;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
    if (opaque) opaque_.insert(texture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Expects the key to be absent, as emplace would not replace an entry; the callers ensure it
    // by trying FindDerived first.
    derived_.emplace(key, Derived{texture, bytes, frame_});
    derivedBytes_ += bytes;
    ++derivedCount_;
    return texture;
}

SDL_Texture* SpriteCache::Resized(SDL_Texture* source, const SDL_Rect& part, int w, int h, int flip,
                                  std::uint32_t tint) {
    if (w <= 0 || h <= 0 || w > kMaxDerivedSide || h > kMaxDerivedSide) return nullptr;
    // The leading 0, 1 or 2 tells resized, sliced and turned textures apart, so equal numbers of
    // different meaning never match. Unused places are filled with zeros. Anything that changes
    // the pixels must be in the key.
    const DerivedKey key{source,
                         {0, part.x, part.y, part.w, part.h, w, h, flip, static_cast<int>(tint), 0, 0, 0}};
    if (SDL_Texture* found = FindDerived(key)) return found;
    // Comes after the lookup, so a hit neither locks a texture nor decodes a file.
    const SourcePixels from = PixelsOf(source);
    if (!from) return nullptr;
    SDL_Rect inside{0, 0, 0, 0};
    const SDL_Rect whole{0, 0, from.get()->w, from.get()->h};
    // The part must lie wholly inside the source: on a 64x64 one, {60,0,8,8} is clipped to width
    // 4, differs from what was asked and is refused.
    if (!SDL_IntersectRect(&part, &whole, &inside) || !SDL_RectEquals(&inside, &part)) return nullptr;
    bool opaque = false;
    SDL_Texture* texture = Compose(w, h, &opaque, [&](SDL_Surface* to) {
        if (SDL_SoftStretchLinear(from.get(), &part, to, nullptr) != 0) return false;
        Mirror(to, flip);
        Tint(to, tint);
        return true;
    });
    return KeepDerived(key, texture, opaque);
}

// Borders run left, bottom, right, top. Source and target borders are separate, so corners can be
// scaled: 10 in `from` and 20 in `to` draws them at twice the size.
SDL_Texture* SpriteCache::Sliced(SDL_Texture* source, const SliceBorders& from, int w, int h,
                                 const SliceBorders& to, std::uint32_t tint) {
    if (w <= 0 || h <= 0 || w > kMaxDerivedSide || h > kMaxDerivedSide) return nullptr;
    const DerivedKey key{
        source,
        {1, from[0], from[1], from[2], from[3], w, h, to[0], to[1], to[2], to[3], static_cast<int>(tint)}};
    if (SDL_Texture* found = FindDerived(key)) return found;
    const SourcePixels pixels = PixelsOf(source);
    if (!pixels) return nullptr;
    SDL_Surface* src = pixels.get();
    auto fits = [](const SliceBorders& b, int sw, int sh) {
        return b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0 && b[0] + b[2] <= sw && b[1] + b[3] <= sh;
    };
    // Borders that are negative or overlap would put the cell edges below out of order. Borders
    // that just meet are allowed.
    if (!fits(from, src->w, src->h) || !fits(to, w, h)) return nullptr;
    bool opaque = false;
    SDL_Texture* texture = Compose(w, h, &opaque, [&](SDL_Surface* dst) {
        // Columns left to right and rows top to bottom (surfaces run y down; the bottom border is the
        // last row). The cells cover the target; one left empty by zero borders stays transparent.
        const int sx[4] = {0, from[0], src->w - from[2], src->w};
        const int sy[4] = {0, from[3], src->h - from[1], src->h};
        // With a source 30 wide, a target 100 wide and side borders of 10 in both, the columns
        // start at 0, 10 and 20 and land at 0, 10 and 90, so the middle stretches from 10 to 80.
        const int dx[4] = {0, to[0], w - to[2], w}, dy[4] = {0, to[3], h - to[1], h};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                SDL_Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                if (d.w <= 0 || d.h <= 0) continue;
                // Borders that meet leave no middle in the source: the line where they meet stretches.
                if (s.w <= 0) s.x = std::min(s.x, src->w - 1), s.w = 1;
                // In a source 20 high with borders of 10 and 10, the middle has no height and row
                // 10 is used. If the top border takes all 20, the start is pulled back from 20 to
                // 19 to stay inside.
                if (s.h <= 0) s.y = std::min(s.y, src->h - 1), s.h = 1;
                SDL_SoftStretchLinear(src, &s, dst, &d);
            }
        }
        Tint(dst, tint);
        return true;
    });
    return KeepDerived(key, texture, opaque);
}

SDL_Texture* SpriteCache::Turned(SDL_Texture* source, const SDL_Rect& part, const TurnMap& map,
                                 std::uint32_t tint) {
    const int w = map.box.w, h = map.box.h;
    if (w <= 0 || h <= 0 || w > kMaxDerivedSide || h > kMaxDerivedSide) return nullptr;
    // The box size is not in the key, so maps with the same linear part and offsets must have the
    // same box for a given part. Both offsets share one number, which is unambiguous while the
    // second stays within 0 to kOffsetUnits - 1.
    const DerivedKey key{source,
                         {2, part.x, part.y, part.w, part.h, map.linear[0], map.linear[1], map.linear[2],
                          map.linear[3], map.offset[0] * TurnMap::kOffsetUnits + map.offset[1],
                          static_cast<int>(tint), 0}};
    if (SDL_Texture* found = FindDerived(key)) return found;
    const SourcePixels from = PixelsOf(source);
    if (!from) return nullptr;
    bool opaque = false;
    SDL_Texture* texture = Compose(w, h, &opaque, [&](SDL_Surface* to) {
        if (!DrawTurned(*from.get(), part, map, *to)) return false;
        Tint(to, tint);
        return true;
    });
    return KeepDerived(key, texture, opaque);
}

void SpriteCache::EndFrame() {
    // Measured once before the loop: when over budget, everything not used this frame goes, not
    // just enough to get under it.
    const bool over = derivedBytes_ > DerivedBudget();
    for (auto it = derived_.begin(); it != derived_.end();) {
        const Derived& d = it->second;
        // A texture used this frame survives in every case. One last used in frame 100 goes by age
        // at the end of frame 101 + kKeepFrames.
        const bool stale =
            d.lastFrame + kKeepFrames < frame_ || ((over || sceneChanged_) && d.lastFrame < frame_);
        if (!stale) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(d.texture);
        opaque_.erase(d.texture);
        derivedBytes_ -= d.bytes;
        it = derived_.erase(it);
    }
    // A CPU copy serves only for making derived textures: one that is cheap to make again (a stored
    // raster) goes at the end of the frame it was used in, any other once none was
    // made from it for a while.
    for (auto it = pixels_.begin(); it != pixels_.end();) {
        const PixelCopy& copy = it->second;
        if (copy.cheap ? copy.lastFrame <= frame_ : copy.lastFrame + kKeepFrames < frame_) {
            SDL_FreeSurface(it->second.surface);
            it = pixels_.erase(it);
        } else {
            ++it;
        }
    }
    // After a scene change the frame just drawn shows what the new scene needs, so rasters it did
    // not use go regardless of the budget. Otherwise age counts, and only once the budget is
    // exceeded.
    if (sceneChanged_)
        DropUnusedRasters(frame_);
    else if (rasterBytes_ > RasterBudget())
        DropUnusedRasters();
    sceneChanged_ = false;
    // Advances last, because the comparisons above refer to the frame just finished.
    ++frame_;
}

// Drops at once the rasters that are cheap to get back; costly ones wait for the next EndFrame, in
// case the new scene draws them too. Textures fetched before this call may be gone after it.
void SpriteCache::SceneChanged() {
    for (auto& [path, source] : sources_) {
        // The predicate runs once per entry, so it can release the texture and adjust the total
        // itself. DropRaster leaves this list alone, which makes calling it during the erase
        // possible.
        std::erase_if(source.rasters, [this](const Raster& r) {
            if (!r.texture || !r.cheap) return false;
            rasterBytes_ -= r.bytes;
            DropRaster(r.texture);
            return true;
        });
    }
    sceneChanged_ = true;
}

// Given a frame, drops rasters last used before it; without one, goes by age, with separate limits
// for cheap and costly rasters.
void SpriteCache::DropUnusedRasters(std::optional<std::uint64_t> sinceFrame) {
    for (auto& [path, source] : sources_) {
        std::erase_if(source.rasters, [this, sinceFrame](const Raster& r) {
            // Failures stay listed, so they are not tried and logged again.
            if (!r.texture) return false;
            const bool unused = sinceFrame
                                    ? r.lastFrame < *sinceFrame
                                    : r.lastFrame + (r.cheap ? kKeepStoredFrames : kKeepFrames) < frame_;
            if (!unused) return false;
            rasterBytes_ -= r.bytes;
            DropRaster(r.texture);
            return true;
        });
    }
}

// Works in place and keeps alpha; null or another pixel format is left untouched.
void MakeGrey(SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The weights add up to 256, so the shift by 8 keeps white at 255 and nothing
            // overflows the byte. Pure red gives 255 * 77 / 256 = 76.
            const Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(surface);
}

} // namespace engine
