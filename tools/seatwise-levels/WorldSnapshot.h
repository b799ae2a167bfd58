#pragma once
// Renders a tree of drawing objects, described as prefab-style JSON nodes, to
// an image with the engine's headless software renderer: the same sprites,
// world text and font the game draws with, so a picture made here is what the
// game would show. Only the drawing components (SpriteRenderer, WorldText) are
// built; the game's own components in a node are skipped.
#include <nlohmann/json_fwd.hpp>

#include <SDL_surface.h>

#include <filesystem>
#include <memory>
#include <string>

namespace levels {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct WorldRect {
    float left = 0, bottom = 0, right = 1, top = 1;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

class WorldSnapshot {
public:
    // Draws `root` (a node: name, position, rotation, scale, active, components, children) with a
    // camera framing `area` at `pixelsPerUnit`, on `background` ("#RRGGBB"). The asset root must be set
    // (engine::Resources::SetRoot). Throws std::runtime_error when the renderer cannot be made or a
    // node is malformed.
    static Surface Render(const nlohmann::json& root, const WorldRect& area, float pixelsPerUnit,
                          const std::string& background);
    // Writes an image as an opaque PNG; throws std::runtime_error on failure.
    static void SavePng(SDL_Surface* image, const std::filesystem::path& file);
};

} // namespace levels
