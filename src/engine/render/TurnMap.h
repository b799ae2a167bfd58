#pragma once
// How a part of a sprite lands on output pixels when its object is turned (rotated, skewed, or scaled
// along turned axes), and the filtered drawing of it into a copy of its own.
//
// The software renderer samples textured triangles at the nearest texel, which leaves stairs along
// every slanted edge of a turned sprite. A turned sprite is drawn instead as a plain copy of a texture
// made for exactly that map: each pixel of it is the bilinear mix of the four texels around the point
// it maps back to, with everything outside the part transparent, so the edges come out smooth.
//
// The map is kept in whole numbers (the linear terms in 1/4096, the sub-pixel place of the part's
// corner in 1/8 of a pixel), so equal maps find one cached copy wherever on the output it is drawn.
#include "engine/core/Vec2.h"

#include <SDL_rect.h>

#include <array>
#include <optional>

struct SDL_Surface;

namespace engine {

struct TurnMap {
    static constexpr int kLinearUnits = 4096;
    static constexpr int kOffsetUnits = 8;

    // Output pixels per source pixel: a source step along x moves (linear[0], linear[1]) on the
    // output, a step along y (down the image) moves (linear[2], linear[3]); in 1/kLinearUnits.
    std::array<int, 4> linear{};
    // Where the part's top-left corner lies within its pixel, in 1/kOffsetUnits (0 .. kOffsetUnits-1).
    std::array<int, 2> offset{};
    // The part's size in source pixels.
    int partW = 0, partH = 0;
    // The output pixels the turned part covers.
    SDL_Rect box{0, 0, 0, 0};

    // The map that puts the part's top-left corner at `corner` (output pixels) and steps `alongX` and
    // `alongY` per source pixel; nullopt when the part would cover no area (squeezed to a line).
    static std::optional<TurnMap> For(Vec2 corner, Vec2 alongX, Vec2 alongY, int partW, int partH);

    // Where the part's top-left corner lies in the box (pixels from the box's corner).
    Vec2 CornerInBox() const;
};

// Draws `part` of `from` into `to` (both ARGB8888, `to` the size of the map's box and cleared) through
// the map, filtered. False when the surfaces do not fit the map.
bool DrawTurned(const SDL_Surface& from, const SDL_Rect& part, const TurnMap& map, SDL_Surface& to);

} // namespace engine
