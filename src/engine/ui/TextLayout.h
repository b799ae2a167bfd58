#pragma once
// Lays rich-text spans out in lines: greedy wrapping at a width with Chinese
// line-breaking rules. A break may fall between any two CJK characters, after
// a space, and between CJK and Latin text; Latin words stay whole (a word
// longer than the line is cut by characters). No line starts with one of
// "，。！？、；：）」" (and their kin) and none ends with "（「". "\n" always
// breaks. Spaces at a wrapped line's end are not counted.
//
// Layout space: x to the right, y down from the top of the first line, in the
// same units as the font size (canvas units for UI text).
#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

// Glyph measurements for a font at a size (in the same units as the size).
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t c, int size) const = 0;
    // Distance from the top of a line to its baseline.
    virtual float Ascent(int size) const = 0;
    virtual float LineHeight(int size) const = 0;
    // The character drawn for `c`: itself, or the replacement character when the font lacks it.
    virtual char32_t Shown(char32_t c) const { return c; }

    // The game's font (SDL_ttf) in a weight, measured at the size itself.
    static const FontMetrics& Game(FontWeight weight = FontWeight::Regular);
};

struct LayoutRun {
    std::size_t span = 0; // index into the spans given to Layout
    std::u32string text;
    float x = 0;
    float width = 0;
    int size = 0;
};

struct LayoutLine {
    std::vector<LayoutRun> runs;
    float y = 0;      // top of the line
    float height = 0; // line height times the line spacing
    float ascent = 0;
    float width = 0; // without trailing spaces
};

struct LinkBox {
    std::string link;
    Rect box; // layout space: x, y = top-left, y down
};

struct TextLayoutResult {
    std::vector<LayoutLine> lines;
    float width = 0;  // the widest line
    float height = 0; // sum of the line heights
    std::vector<LinkBox> links;

    // The link at a point of layout space, or empty.
    std::string LinkAt(Vec2 point) const;
};

struct TextLayoutOptions {
    int fontSize = 32;        // for spans without their own size
    float maxWidth = 0;       // 0 or less: no wrapping
    float lineSpacing = 1.0f; // multiplies the line height
};

class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                                   const FontMetrics& metrics);

    // The breaking rules, exposed for tests and for callers that place text themselves.
    static bool IsCjk(char32_t c);
    static bool IsNoLineStart(char32_t c);
    static bool IsNoLineEnd(char32_t c);
    // May a wrapped line end between `before` and `after`?
    static bool CanBreakBetween(char32_t before, char32_t after);
};

} // namespace engine
