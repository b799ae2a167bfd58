#include "engine/render/CameraCapture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldDrawable.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

SDL_Surface* RenderCameraToSurface(Camera& camera, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error =
            "a capture needs a positive size, not " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    std::unique_ptr<Renderer> target = Renderer::CreateHeadless(width, height, error);
    if (!target) return nullptr;
    // The camera frames the target as it would a screen of that size, for this drawing only.
    const Vec2 screen = camera.ScreenSize();
    camera.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    DrawList list;
    list.Begin(camera.Background(), width, height);
    {
        Painter painter(*target, camera.View(), list);
        for (WorldDrawable* drawable : WorldDrawable::InDrawOrder()) {
            const GameObject* object = drawable->GetGameObject();
            if (!object || !(camera.CullingMask() & (1u << object->Layer()))) continue;
            drawable->DrawWorld(painter, camera);
        }
    }
    camera.SetScreenSize(screen);
    target->Clear(list.Background());
    list.Replay(target->Sdl());
    SDL_Surface* pixels = target->ReadPixels();
    if (!pixels) error = std::string("cannot read the capture: ") + SDL_GetError();
    return pixels;
}

std::vector<std::uint8_t> EncodePng(SDL_Surface* surface, std::string& error) {
    std::vector<std::uint8_t> out;
    if (!surface) {
        error = "no picture to encode";
        return out;
    }
    // SDL writes only into a fixed memory block: one larger than the raw pixels plus a filter byte per
    // row and the headers, which a PNG never exceeds.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(surface->w) * surface->h * 4 + 1024 * 64);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!rw || IMG_SavePNG_RW(surface, rw, 0) != 0) {
        error = std::string("cannot encode the capture: ") + IMG_GetError();
        if (rw) SDL_RWclose(rw);
        return out;
    }
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (size > 0) out.assign(buffer.begin(), buffer.begin() + size);
    return out;
}

} // namespace engine
