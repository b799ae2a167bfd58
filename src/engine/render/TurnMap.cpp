#include "engine/render/TurnMap.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
// Where the turned part reaches, in output pixels from the left (top) edge of the pixel holding its
// corner, along one axis: the corner's place in that pixel plus the least and most of the part's four
// corners under the linear terms `alongX`, `alongY` of that axis.
struct TurnSpan {
    double lo, hi;
};
TurnSpan SpanOf(int offset, int alongX, int alongY, int partW, int partH) {
    const double unit = TurnMap::kLinearUnits;
    const double at = static_cast<double>(offset) / TurnMap::kOffsetUnits;
    const double xs[4] = {0.0, alongX * partW / unit, alongY * partH / unit,
                          (static_cast<double>(alongX) * partW + static_cast<double>(alongY) * partH) / unit};
    return {at + *std::min_element(xs, xs + 4), at + *std::max_element(xs, xs + 4)};
}

// The floor of a / b for a positive b.
long long FloorDiv(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

std::optional<TurnMap> TurnMap::For(Vec2 corner, Vec2 alongX, Vec2 alongY, int partW, int partH) {
    if (partW <= 0 || partH <= 0) return std::nullopt;
    TurnMap map;
    auto units = [](float v) { return static_cast<int>(std::lround(v * kLinearUnits)); };
    map.linear = {units(alongX.x), units(alongX.y), units(alongY.x), units(alongY.y)};
    const long long det = static_cast<long long>(map.linear[0]) * map.linear[3] -
                          static_cast<long long>(map.linear[1]) * map.linear[2];
    if (det == 0) return std::nullopt;
    map.partW = partW;
    map.partH = partH;
    // The corner in eighths of a pixel: the whole pixel it lies in, and its place in that pixel.
    const long long cx = std::llround(static_cast<double>(corner.x) * kOffsetUnits);
    const long long cy = std::llround(static_cast<double>(corner.y) * kOffsetUnits);
    const long long px = FloorDiv(cx, kOffsetUnits), py = FloorDiv(cy, kOffsetUnits);
    map.offset = {static_cast<int>(cx - px * kOffsetUnits), static_cast<int>(cy - py * kOffsetUnits)};
    const TurnSpan x = SpanOf(map.offset[0], map.linear[0], map.linear[2], partW, partH);
    const TurnSpan y = SpanOf(map.offset[1], map.linear[1], map.linear[3], partW, partH);
    const int x0 = static_cast<int>(std::floor(x.lo)), y0 = static_cast<int>(std::floor(y.lo));
    map.box = {static_cast<int>(px) + x0, static_cast<int>(py) + y0, static_cast<int>(std::ceil(x.hi)) - x0,
               static_cast<int>(std::ceil(y.hi)) - y0};
    return map;
}

Vec2 TurnMap::CornerInBox() const {
    const TurnSpan x = SpanOf(offset[0], linear[0], linear[2], partW, partH);
    const TurnSpan y = SpanOf(offset[1], linear[1], linear[3], partW, partH);
    return {static_cast<float>(static_cast<double>(offset[0]) / kOffsetUnits - std::floor(x.lo)),
            static_cast<float>(static_cast<double>(offset[1]) / kOffsetUnits - std::floor(y.lo))};
}

bool DrawTurned(const SDL_Surface& from, const SDL_Rect& part, const TurnMap& map, SDL_Surface& to) {
    if (from.format->format != SDL_PIXELFORMAT_ARGB8888 || to.format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (part.x < 0 || part.y < 0 || part.w != map.partW || part.h != map.partH || part.x + part.w > from.w ||
        part.y + part.h > from.h || to.w != map.box.w || to.h != map.box.h)
        return false;
    const double unit = TurnMap::kLinearUnits;
    const double a = map.linear[0] / unit, b = map.linear[1] / unit, c = map.linear[2] / unit,
                 d = map.linear[3] / unit;
    const double det = a * d - b * c;
    if (det == 0) return false;
    // Output = corner + (a, b) * s + (c, d) * t, so a source point is the inverse applied to the
    // output point measured from the corner.
    const double sx = d / det, sy = -c / det, tx = -b / det, ty = a / det;
    const Vec2 corner = map.CornerInBox();
    const int pw = part.w, ph = part.h;
    auto texel = [&](int x, int y) -> Uint32 {
        if (x < 0 || y < 0 || x >= pw || y >= ph) return 0; // outside the part: transparent
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) +
                                                          (part.y + y) * from.pitch);
        return row[part.x + x];
    };
    for (int j = 0; j < to.h; ++j) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + j * to.pitch);
        const double oy = j + 0.5 - corner.y;
        for (int i = 0; i < to.w; ++i) {
            const double ox = i + 0.5 - corner.x;
            // The point in texel space, measured from the centre of the part's first texel.
            const double s = sx * ox + sy * oy - 0.5, t = tx * ox + ty * oy - 0.5;
            if (s <= -1.0 || t <= -1.0 || s >= pw || t >= ph) continue;
            const int x0 = static_cast<int>(std::floor(s)), y0 = static_cast<int>(std::floor(t));
            const auto wx = static_cast<std::uint32_t>(std::lround((s - x0) * 256.0));
            const auto wy = static_cast<std::uint32_t>(std::lround((t - y0) * 256.0));
            const Uint32 p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
            const std::uint32_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
            // Colours are mixed weighted by their alpha, so transparent texels add no dark fringe.
            std::uint64_t alpha = 0, r = 0, g = 0, bl = 0;
            for (int k = 0; k < 4; ++k) {
                const std::uint64_t wa = std::uint64_t{w[k]} * (p[k] >> 24);
                alpha += wa;
                r += wa * ((p[k] >> 16) & 0xFF);
                g += wa * ((p[k] >> 8) & 0xFF);
                bl += wa * (p[k] & 0xFF);
            }
            const std::uint64_t outAlpha = (alpha + 32768) >> 16;
            if (outAlpha == 0) continue;
            auto channel = [alpha](std::uint64_t sum) {
                return static_cast<Uint32>((sum + alpha / 2) / alpha);
            };
            out[i] =
                static_cast<Uint32>(outAlpha << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(bl);
        }
    }
    return true;
}

} // namespace engine
