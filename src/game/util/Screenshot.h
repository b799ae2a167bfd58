#pragma once
// Captures what a camera sees into a picture the interface can show: the
// camera is drawn into a texture of the given size, kept as `t2d`, and made a
// sprite ("Capture/Screenshot_<n>") that an Image shows like any other.
#include "engine/core/Vec2.h"

#include <memory>
#include <string>
#include <vector>

#include <cstdint>

namespace engine {
class Camera;
}

namespace seatwise {

class Screenshot {
public:
    // The last capture's pixels (ARGB8888 rows) and size.
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    };
    static inline std::shared_ptr<const Texture> t2d;

    // The sprite path of a capture of `camera` at `size` (whole pixels, pivot at its lower left corner
    // when placed); empty, with an error logged, when it cannot be made.
    static std::string CameraCapture(engine::Camera& camera, engine::Vec2 size);
};

} // namespace seatwise
