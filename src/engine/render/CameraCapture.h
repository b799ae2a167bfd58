#pragma once
// Renders a camera into a texture of its own: what the camera sees of the
// world (the objects on its culling layers, over its background) drawn into a
// new software target of the given size, as if that were its screen. The
// camera's own screen and target are as before afterwards. The world is flat,
// so the target has no depth buffer.
#include <memory>
#include <string>
#include <vector>

#include <cstdint>

struct SDL_Surface;

namespace engine {

class Camera;

// The picture as ARGB8888 (caller frees with SDL_FreeSurface); null with `error` when the size is not
// positive or no target can be made.
SDL_Surface* RenderCameraToSurface(Camera& camera, int width, int height, std::string& error);
// The picture encoded as a PNG file; empty with `error` on failure.
std::vector<std::uint8_t> EncodePng(SDL_Surface* surface, std::string& error);

} // namespace engine
