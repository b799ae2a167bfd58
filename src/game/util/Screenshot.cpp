/*
 * Renders a camera to an SDL surface, keeps a copy of the pixels in `t2d` and registers the same
 * picture as a generated PNG resource, whose path it returns. The surface must stay alive until
 * both the copy and the encoding are done.
 */
#include "game/util/Screenshot.h"

#include "engine/platform/Log.h"
#include "engine/render/CameraCapture.h"
#include "engine/resources/Resources.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace seatwise {

std::string Screenshot::CameraCapture(engine::Camera& camera, engine::Vec2 size) {
    static int captures = 0;
    const int width = static_cast<int>(std::lround(size.x));
    const int height = static_cast<int>(std::lround(size.y));
    std::string error;
    SDL_Surface* surface = engine::RenderCameraToSurface(camera, width, height, error);
    if (!surface) {
        engine::LogError("Screenshot: {}", error);
        return {};
    }
    auto texture = std::make_shared<Texture>();
    texture->width = surface->w;
    texture->height = surface->h;
    texture->pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    // Copied row by row because a surface's pitch may exceed width * 4 bytes, while the texture's
    // rows are packed.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&texture->pixels[static_cast<std::size_t>(y * surface->w)], row,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    std::vector<std::uint8_t> png = engine::EncodePng(surface, error);
    SDL_FreeSurface(surface);
    // Set before the PNG is checked, so `t2d` holds the new pixels even when encoding fails and
    // the returned path is empty.
    t2d = texture;
    if (png.empty()) {
        engine::LogError("Screenshot: {}", error);
        return {};
    }
    // Each capture its own path: the sprite cache keeps a picture by its path.
    const std::string path = "Capture/Screenshot_" + std::to_string(++captures);
    if (!engine::Resources::AddGenerated(path, ".png", std::move(png))) return {};
    return path;
}

} // namespace seatwise
