#pragma once
// The game's fonts, opened once per pixel size. The default faces are the
// resources "Font/SeatwiseSans-Regular.otf" and "Font/SeatwiseSans-Bold.otf";
// --font replaces the regular face with a file. Kerning is off so that a run's
// width is the sum of its glyph advances, which is what the text layout uses.
// Process-wide, main thread only (SDL_ttf is not thread-safe).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontWeight { Regular, Bold };

class Fonts {
public:
    static constexpr const char* kRegular = "Font/SeatwiseSans-Regular.otf";
    static constexpr const char* kBold = "Font/SeatwiseSans-Bold.otf";

    // Use this font file for the regular face (--font); nullopt: back to the built-in one.
    static void SetOverrideFile(std::optional<std::filesystem::path> file);
    // Whether the regular face opens (checks --font early, with a clear message).
    static bool CheckDefault(std::string& error);

    // The face at a pixel size (clamped to 1..512); null when the font cannot be opened (logged once).
    static TTF_Font* Get(int pixelSize, FontWeight weight = FontWeight::Regular);
    // Does the regular face have a glyph for this character?
    static bool HasGlyph(char32_t c);
    // The characters of UTF-8 `text` the font lacks, each once, in code order (controls, the byte
    // order mark and the zero-width space are never drawn, so never missing).
    static std::u32string MissingCharacters(std::string_view text);

    // Glyphs rasterised so far by text rendering (the renderer counts them).
    static std::uint64_t GlyphRasterCount();
    static void CountRasterisedGlyphs(std::uint64_t n);

    // Closes every open face (also done at exit).
    static void Clear();
};

} // namespace engine
