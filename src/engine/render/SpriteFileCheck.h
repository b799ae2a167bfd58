#pragma once
// What a sprite file may ask of the decoders before they are given it. The
// decoders allocate by what a file declares and walk whatever it holds, so a
// file that is empty, declares a huge picture or holds a flood of shapes is
// refused here, with the reason, instead of taking the game down (or its first
// frame for minutes). The game's own art stays far inside these limits.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct SpriteLimits {
    // A PNG's declared size: each side, and all its pixels (4 bytes each once decoded).
    static constexpr std::uint32_t kMaxSide = 8192;
    static constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;
    // An SVG document: its bytes and its elements (every shape is rasterised at the drawn size).
    static constexpr std::size_t kMaxSvgBytes = 2u << 20;
    static constexpr std::size_t kMaxSvgElements = 5000;
};

// Empty when the bytes may go to the decoder: a PNG within the size limits, or
// (`svg`) an SVG document within its limits that declares its size (width and
// height, or a viewBox). Otherwise the reason, such as "it is empty" or "it
// declares 30000x30000 pixels (...)".
std::string CheckSpriteFile(std::span<const std::uint8_t> bytes, bool svg);

} // namespace engine
