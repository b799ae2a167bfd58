#include "TextEncodingCheck.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace seatwise::tables_tool {
namespace {

// The characters Windows-1252 puts at the bytes 0x80-0x9F. The five bytes it
// leaves undefined come back as U+0081... from some programs and as the
// private-use U+F181... from LibreOffice.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> kWindows1252 = {{
    {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84}, {U'\u2026', 0x85},
    {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88}, {U'\u2030', 0x89}, {U'\u0160', 0x8A},
    {U'\u2039', 0x8B}, {U'\u0152', 0x8C}, {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92},
    {U'\u201C', 0x93}, {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
    {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B}, {U'\u0153', 0x9C},
    {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
}};

// The Windows-1252 byte of one character, or nullopt when the set has none.
std::optional<unsigned char> Windows1252Byte(char32_t c) {
    if (c <= 0xFF) return static_cast<unsigned char>(c);
    if (c >= 0xF180 && c <= 0xF19F) return static_cast<unsigned char>(c - 0xF100);
    const auto* it =
        std::find_if(kWindows1252.begin(), kWindows1252.end(), [c](const auto& e) { return e.first == c; });
    if (it == kWindows1252.end()) return std::nullopt;
    return it->second;
}

} // namespace

bool TextEncodingCheck::HasNonAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool TextEncodingCheck::HasChinese(std::string_view text) {
    // In UTF-8 the bytes 0xE3-0xEF only ever lead a character of U+3000-U+FFFF.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xE3 && byte <= 0xEF;
    });
}

bool TextEncodingCheck::LooksLikeLostChinese(std::string_view text) {
    return text.find('?') != std::string_view::npos && !HasNonAscii(text);
}

std::optional<std::string> TextEncodingCheck::UndoDoubleEncoding(std::string_view text) {
    if (!HasNonAscii(text)) return std::nullopt;
    // 1. Each character back to the byte it was read from.
    std::string bytes;
    for (auto it = text.begin(); it != text.end();) {
        const auto byte = Windows1252Byte(static_cast<char32_t>(utf8::next(it, text.end())));
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    // 2. Those bytes must themselves be UTF-8 with characters beyond ASCII; plain
    //    Latin text ("é" alone) never is.
    if (!utf8::is_valid(bytes.begin(), bytes.end())) return std::nullopt;
    return bytes;
}

} // namespace seatwise::tables_tool
