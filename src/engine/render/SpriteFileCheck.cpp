/*
 * Judges a sprite from its raw bytes, without decoding it. The entry point turns away empty input,
 * then the caller's flag, not the content, picks the PNG or the SVG check. Each check stops at the
 * first rule broken and returns its reason, so an empty string means accepted.
 */
#include "engine/render/SpriteFileCheck.h"

#include "engine/render/SvgSize.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk: its length (13), "IHDR", width, height (big-endian).
constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 4 + 4;

// Does no bounds check: four bytes must exist from `at`. The bytes 00 00 01 00 give 256.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

std::string CheckPng(std::span<const std::uint8_t> bytes) {
    // The length test must come first, because the signature, the chunk name at 12 and the sides
    // at 16 and 20 are read unchecked.
    if (bytes.size() < kPngHeaderBytes ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR")
        return "it is not a PNG image (art is PNG or SVG)";
    const std::uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
    // The product is taken in 64 bits. 8192x8192 passes the side test but its 67108864 pixels
    // exceed the 16777216 allowed, while 8192x2048 just fits.
    if (w == 0 || h == 0 || w > SpriteLimits::kMaxSide || h > SpriteLimits::kMaxSide ||
        std::uint64_t(w) * h > SpriteLimits::kMaxPixels)
        return fmt::format("it declares {}x{} pixels (at most {} a side and {} in all)", w, h,
                           SpriteLimits::kMaxSide, SpriteLimits::kMaxPixels);
    return {};
}

// Element tags, not end tags, comments, declarations or processing instructions.
std::size_t CountElements(std::string_view document, std::size_t stopAfter) {
    std::size_t n = 0;
    // Ends at `stopAfter` + 1, enough to prove the limit is passed without walking the rest.
    for (std::size_t at = document.find('<'); at != std::string_view::npos && n <= stopAfter;
         at = document.find('<', at + 1)) {
        const char next = at + 1 < document.size() ? document[at + 1] : '\0';
        // "<svg><g/></svg>" counts 2.
        if (next != '/' && next != '!' && next != '?') ++n;
    }
    return n;
}

std::string CheckSvg(std::string_view document) {
    if (document.size() > SpriteLimits::kMaxSvgBytes)
        return fmt::format("it is {} bytes (an SVG document is at most {})", document.size(),
                           SpriteLimits::kMaxSvgBytes);
    if (document.find("<svg") == std::string_view::npos)
        return "it is not an SVG document (no <svg> element)";
    if (CountElements(document, SpriteLimits::kMaxSvgElements) > SpriteLimits::kMaxSvgElements)
        return fmt::format("it holds more than {} elements", SpriteLimits::kMaxSvgElements);
    if (!SvgDeclaredSize(document))
        return "its <svg> element declares no size (width and height, or a viewBox)";
    return {};
}

} // namespace

std::string CheckSpriteFile(std::span<const std::uint8_t> bytes, bool svg) {
    if (bytes.empty()) return "it is empty";
    if (!svg) return CheckPng(bytes);
    return CheckSvg({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace engine
