/*
 * Holds a colour as four floats and converts it to and from bytes. Channels are not clamped when
 * set or multiplied, so values outside 0..1 last until ToByte clamps them; the byte accessors and
 * Rgb24 all go through it.
 */
#pragma once
// A colour with alpha, each channel in 0..1 (as prefabs and tweens write them).
#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color FromArray(const std::array<float, 4>& c) { return {c[0], c[1], c[2], c[3]}; }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Compares the floats exactly, so colours that round to the same bytes can still differ.
    constexpr bool operator==(const Color&) const = default;
    // Channel-wise product (tints).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // 0..255, clamped and rounded.
    static constexpr std::uint8_t ToByte(float v) {
        // Adding 0.5 makes the cast round to nearest: 0.5 gives 127.5 + 0.5, so 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    constexpr std::uint8_t R8() const { return ToByte(r); }
    constexpr std::uint8_t G8() const { return ToByte(g); }
    constexpr std::uint8_t B8() const { return ToByte(b); }
    constexpr std::uint8_t A8() const { return ToByte(a); }
    // The colour channels as 0xRRGGBB (alpha left out).
    constexpr std::uint32_t Rgb24() const {
        // Channels 0x20, 0x24 and 0x2C pack to 0x20242C.
        return (std::uint32_t{R8()} << 16) | (std::uint32_t{G8()} << 8) | std::uint32_t{B8()};
    }
};

} // namespace engine
