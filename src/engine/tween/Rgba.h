#pragma once
// A colour as four floats in [0, 1] (straight alpha): the value that colour
// and fade tweens interpolate. Graphics convert to and from their own form.
namespace engine {

struct Rgba {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Rgba operator+(Rgba o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Rgba operator-(Rgba o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Rgba operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Rgba&) const = default;
    // Same colour with another alpha.
    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

} // namespace engine
