#pragma once
// The column a portrait game is drawn in. A screen wider than kWidestAspect
// (a desktop window, a phone turned on its side) shows a centred column of
// that shape on a warm backdrop; anything narrower is the column itself.
// Drawing, the camera, the canvases and the pointer all use the column.
#include "engine/core/Vec2.h"
#include "engine/render/Color.h"

#include <cmath>

namespace engine {

struct ViewColumn {
    Vec2 origin; // output pixels from the output's top-left corner
    Vec2 size;
};

class Pillarbox {
public:
    static constexpr float kWidestAspect = 3.0f / 4.0f;
    static constexpr Color kBackdrop = Color::FromBytes(0xE9, 0xC9, 0x9E);
    static ViewColumn For(Vec2 output) {
        if (output.x <= 0 || output.y <= 0 || output.x <= output.y * kWidestAspect) return {{0, 0}, output};
        // Whole pixels, so the column's edges are crisp and its centre stays put.
        const float width = std::round(output.y * kWidestAspect);
        return {{std::floor((output.x - width) * 0.5f), 0}, {width, output.y}};
    }
};

} // namespace engine
