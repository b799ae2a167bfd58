/*
 * Opens font faces on demand and caches them by weight and pixel size. Fonts::Get looks in the
 * cache first; on a miss Open starts SDL_ttf if needed, takes the file's bytes from BytesFor and
 * opens a face over them. Everything shares one FontState, and Clear and SetOverrideFile close its
 * faces, so a pointer from Get must not be used after either.
 */
#include "engine/render/Fonts.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RichText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace engine {

namespace {

struct FontState {
    std::optional<std::filesystem::path> overrideFile;
    // The file bytes stay alive as long as any face opened from them.
    std::map<FontWeight, std::shared_ptr<const ResourceBytes>> bytes;
    std::map<std::pair<FontWeight, int>, TTF_Font*> faces;
    // A weight that failed at one size isn't tried again at others until CloseAll, so its error is
    // logged once, not at every request.
    std::set<FontWeight> failed;
    std::uint64_t glyphs = 0;

    ~FontState() { CloseAll(); }
    void CloseAll() {
        // Faces close before the bytes go, because they still read from that memory.
        for (auto& [key, face] : faces)
            TTF_CloseFont(face);
        faces.clear();
        bytes.clear();
        failed.clear();
    }
};

FontState& TheFontState() {
    static FontState state;
    return state;
}

std::shared_ptr<const ResourceBytes> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    auto bytes =
        std::make_shared<ResourceBytes>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as unreadable.
    return bytes->empty() ? nullptr : bytes;
}

std::shared_ptr<const ResourceBytes> BytesFor(FontWeight weight, std::string& error) {
    FontState& s = TheFontState();
    if (auto it = s.bytes.find(weight); it != s.bytes.end()) return it->second;
    std::shared_ptr<const ResourceBytes> bytes;
    // The override replaces the regular weight; bold still comes from the assets.
    if (weight == FontWeight::Regular && s.overrideFile) {
        bytes = ReadFile(*s.overrideFile);
        if (!bytes) error = "font file " + s.overrideFile->string() + " cannot be read";
    } else {
        const char* path = weight == FontWeight::Bold ? Fonts::kBold : Fonts::kRegular;
        bytes = Resources::LoadBytes(path, ResourceKind::Font);
        if (!bytes) error = std::string("font \"") + path + "\" is missing from the assets";
    }
    if (bytes) s.bytes[weight] = bytes;
    return bytes;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        LogError("cannot start the font library: {}", TTF_GetError());
        return false;
    }
    return true;
}

TTF_Font* Open(FontWeight weight, int size, std::string& error) {
    if (!EnsureTtf()) {
        error = "the font library did not start";
        return nullptr;
    }
    auto bytes = BytesFor(weight, error);
    if (!bytes) return nullptr;
    // SDL reads this block in place without copying it; the entry in FontState keeps it alive
    // after this function returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 makes SDL_ttf close the stream itself, also when opening fails.
    TTF_Font* face = TTF_OpenFontRW(rw, 1, size);
    if (!face) {
        error = std::string("font does not open: ") + TTF_GetError();
        return nullptr;
    }
    TTF_SetFontKerning(face, 0);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return face;
}

} // namespace

void Fonts::SetOverrideFile(std::optional<std::filesystem::path> file) {
    // Also forgets failed weights, so the new file gets its chance.
    Clear();
    TheFontState().overrideFile = std::move(file);
}

bool Fonts::CheckDefault(std::string& error) {
    error.clear();
    if (Get(24)) return true;
    // Get logs its reason instead of returning it, so the opening is repeated here to fill
    // `error`.
    if (error.empty()) Open(FontWeight::Regular, 24, error);
    return false;
}

TTF_Font* Fonts::Get(int pixelSize, FontWeight weight) {
    FontState& s = TheFontState();
    // Out-of-range sizes share the nearest entry: 0 becomes 1 and 900 becomes 512.
    const int size = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(weight, size);
    if (auto it = s.faces.find(key); it != s.faces.end()) return it->second;
    if (s.failed.count(weight))
        return weight == FontWeight::Bold ? Get(pixelSize, FontWeight::Regular) : nullptr;
    std::string error;
    TTF_Font* face = Open(weight, size, error);
    if (!face) {
        s.failed.insert(weight);
        LogError("{}; {}", error,
                 weight == FontWeight::Bold ? "using the regular face" : "text is not drawn");
        // Bold falls back to regular, and regular gives null, so the recursion goes one step deep.
        return weight == FontWeight::Bold ? Get(pixelSize, FontWeight::Regular) : nullptr;
    }
    s.faces.emplace(key, face);
    return face;
}

bool Fonts::HasGlyph(char32_t c) {
    TTF_Font* face = Get(24);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c)) != 0;
}

std::u32string Fonts::MissingCharacters(std::string_view text) {
    std::set<char32_t> missing;
    for (char32_t c : RichText::DecodeUtf8(std::string(text))) {
        // Control characters, the byte order mark and the zero-width space show nothing, so they
        // aren't reported.
        if (c < 0x20 || c == 0x7F || c == 0xFEFF || c == 0x200B) continue;
        if (!HasGlyph(c)) missing.insert(c);
    }
    // The set yields each character once, in code point order.
    return {missing.begin(), missing.end()};
}

std::uint64_t Fonts::GlyphRasterCount() {
    return TheFontState().glyphs;
}
void Fonts::CountRasterisedGlyphs(std::uint64_t n) {
    TheFontState().glyphs += n;
}

void Fonts::Clear() {
    TheFontState().CloseAll();
}

} // namespace engine
