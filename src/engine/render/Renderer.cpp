/*
 * Owns one SDL renderer, plus a memory surface when headless, and handles the frame as a whole:
 * clearing, showing, reading back and saving. The two factories report failures through `error`
 * and hand what they made to the private constructor. From then on a non-null surface_ means
 * headless, and Clear and Present branch on it. SaveScreenshot builds on ReadPixels. Caches,
 * renderer and surface depend on each other, so the destructor takes them down in a fixed order.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

// Takes ownership of both pointers. SDL reads the scale hint when a texture is created, so it
// affects only textures made after this point.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), sprites_(std::make_unique<SpriteCache>(renderer)),
      texts_(std::make_unique<TextTextures>()) {
    // Scaled sprites and text are filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RendererInfo info{};
    // A failed query counts as unfiltered, the same answer as for the software renderer.
    filtersTriangles_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

OwnedTexture::~OwnedTexture() {
    // Once the weak pointer has expired, SDL has already freed the texture with its renderer, and
    // a second destroy would touch freed memory.
    if (!renderer_.expired() && texture_) SDL_DestroyTexture(texture_);
}

Renderer::~Renderer() {
    // Expires the weak pointers first, so an OwnedTexture that outlives this object neither
    // returns nor destroys its texture. This needs nobody else to hold a shared copy of lifetime_.
    lifetime_.reset();
    sprites_.reset(); // textures go before their renderer
    texts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // The software renderer draws into this surface without owning it, so the surface goes last.
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height, std::string& error) {
    // Both ends are inclusive: 16384 passes, 0 and 16385 do not. At four bytes a pixel the largest
    // surface takes 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "headless output size " + std::to_string(width) + "x" + std::to_string(height) +
                " is out of range (1..16384)";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot create the headless surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, bool vsync, std::string& error) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        LogWarning("no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // The null surface marks the renderer as windowed.
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr));
}

std::uint64_t Renderer::TexturesMade() const {
    return sprites_->RasterCount() + sprites_->DerivedCount() + otherTextures_;
}

Vec2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::Clear(Color color, const SDL_Rect* area) {
    // Filling a rectangle obeys the clip, so a leftover one would cut the cleared area. The clip
    // is not put back afterwards.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Vec2 size = OutputSize();
    SDL_Rect part{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    // Cuts the area to the output, because the fill below writes raw memory: on a 100x100 output,
    // {90,90,20,20} becomes {90,90,10,10}. An area wholly outside clears nothing.
    if (area && !SDL_IntersectRect(area, &part, &part)) return;
    if (surface_ && surface_->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface_)) {
        // Headless, the frame is our own memory: a plain fill is several times faster than the
        // software renderer's clear. Queued drawing goes first.
        SDL_RenderFlush(renderer_);
        const Uint32 pixel = SDL_MapRGBA(surface_->format, color.R8(), color.G8(), color.B8(), color.A8());
        for (int y = part.y; y < part.y + part.h; ++y) {
            // The pitch counts bytes and may exceed width times four, so the row is found on a
            // byte pointer before the cast.
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
            std::fill_n(row + part.x, part.w, pixel);
        }
        return;
    }
    // Without blending the colour's alpha is written as it is; with it, a translucent colour would
    // mix with the old frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    if (area)
        SDL_RenderFillRect(renderer_, &part);
    else
        SDL_RenderClear(renderer_);
}

void Renderer::Present() {
    if (!surface_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

// In a window, call this before Present, after which the back buffer is undefined.
SDL_Surface* Renderer::ReadPixels() const {
    SDL_RenderFlush(renderer_);
    const Vec2 size = OutputSize();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                       32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* pixels = ReadPixels();
    if (!pixels) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // The frame is opaque; drop alpha so viewers do not show a checkerboard through cleared areas.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(pixels);
    if (!opaque) {
        error = std::string("cannot convert the frame: ") + SDL_GetError();
        return false;
    }
    const int rc = IMG_SavePNG(opaque, file.string().c_str());
    SDL_FreeSurface(opaque);
    if (rc != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace engine
