#pragma once
// JSON as the game reads it from files: "//" and "/* */" comments allowed, and
// nesting at most kMaxDepth levels deep. The code that walks a document
// (merging settings, building prefabs, printing) recurses once per level, so a
// deeper document is refused as malformed before anything walks it. The
// game's own files nest about twenty levels.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string_view>

namespace engine::JsonText {

inline constexpr int kMaxDepth = 128;

// Throws nlohmann::json::parse_error when the text is malformed or nests deeper than kMaxDepth.
nlohmann::json Parse(std::string_view text);
nlohmann::json Parse(std::span<const std::uint8_t> bytes);

} // namespace engine::JsonText
