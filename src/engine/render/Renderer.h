#pragma once
// The drawing target: an SDL_Renderer with its caches of rasterised sprites and
// rendered text.
// Headless: SDL_CreateSoftwareRenderer on a memory surface, so every machine
// produces the same pixels (tests, screenshots, --headless). Windowed: the
// window's accelerated renderer; its output size is in pixels (high DPI).
#include "engine/core/Vec2.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class SpriteCache;
class TextTextures;

// A texture made by one renderer and kept by a component (rendered text). It is freed with the
// component, unless its renderer went first (SDL freed it then).
class OwnedTexture {
public:
    OwnedTexture(SDL_Texture* texture, std::weak_ptr<void> renderer)
        : texture_(texture), renderer_(std::move(renderer)) {}
    ~OwnedTexture();
    OwnedTexture(const OwnedTexture&) = delete;
    OwnedTexture& operator=(const OwnedTexture&) = delete;
    SDL_Texture* Get() const { return renderer_.expired() ? nullptr : texture_; }
    bool BelongsTo(const std::shared_ptr<void>& renderer) const {
        return !renderer_.owner_before(renderer) && !renderer.owner_before(renderer_);
    }

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> renderer_;
};

class Renderer {
public:
    // A software renderer on a w x h surface; null with `error` when it cannot be made.
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height, std::string& error);
    // The accelerated renderer of a window (software if no accelerated one exists).
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, bool vsync, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return renderer_; }
    bool IsHeadless() const { return surface_ != nullptr; }
    // The output in pixels (asks the renderer, so a resized high-DPI window reads right).
    Vec2 OutputSize() const;
    SpriteCache& Sprites() { return *sprites_; }
    // Whether textured triangles are sampled through the textures' filtering (a GPU does); the software
    // renderer samples them at the nearest texel.
    bool FiltersTriangles() const { return filtersTriangles_; }
    // Rendered text shared by every text drawn here.
    TextTextures& Texts() { return *texts_; }
    // Lives exactly as long as this renderer (for OwnedTexture).
    const std::shared_ptr<void>& Lifetime() const { return lifetime_; }

    // Textures made for this renderer so far (sprites, derived copies, text).
    std::uint64_t TexturesMade() const;
    // Counts a texture made outside the sprite cache (rendered text).
    void NoteTextureMade() { ++otherTextures_; }

    // Clears the whole output (no clip), or only `area` of it, to `color`.
    void Clear(Color color, const SDL_Rect* area = nullptr);
    // Whether the output keeps what was drawn into it from one frame to the next (the headless
    // surface does; a window's back buffer is undefined after it is shown).
    bool KeepsPicture() const { return surface_ != nullptr; }
    // Shows the frame (windowed); headless frames stay in the surface.
    void Present();
    // A copy of the current output as an ARGB8888 surface (caller frees with SDL_FreeSurface); null on
    // failure.
    SDL_Surface* ReadPixels() const;
    // Writes the current output as a PNG file. False with `error` on failure.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // headless target, owned
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextTextures> texts_;
    std::shared_ptr<void> lifetime_ = std::make_shared<int>(0);
    std::uint64_t otherTextures_ = 0;
    bool filtersTriangles_ = false;
};

} // namespace engine
