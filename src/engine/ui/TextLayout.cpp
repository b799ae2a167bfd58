/*
 * Turns styled spans into positioned lines. Layout flattens the spans into one measured item per
 * character, scans them greedily for line ends, and emits each line as runs that point back to
 * their spans, with a box for each link run. The font is reached only through FontMetrics, whose
 * SDL_ttf implementation here substitutes estimates when a face or glyph cannot be measured. The
 * break rules are plain character tests used by the scan.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// Each char32_t is one whole character, so a single find call tests membership.
constexpr std::u32string_view kNoStart = U"，。！？、；：）」』】》〉”’…—～·,.!?;:)]}%";
constexpr std::u32string_view kNoEnd = U"（「『【《〈“‘([{";

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kProbeSize = 24; // glyph coverage does not depend on the size

class TtfMetrics final : public FontMetrics {
public:
    explicit TtfMetrics(FontWeight weight) : weight_(weight) {}
    float Advance(char32_t c, int size) const override {
        TTF_Font* face = Fonts::Get(size, weight_);
        int advance = 0;
        if (!face || TTF_GlyphMetrics32(face, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr,
                                        &advance) != 0) {
            // Half the size stands in for an unknown width, so a character at size 24 still takes
            // 12 units and wrapping goes on working.
            return size * 0.5f;
        }
        return static_cast<float>(advance);
    }
    float Ascent(int size) const override {
        TTF_Font* face = Fonts::Get(size, weight_);
        return face ? static_cast<float>(TTF_FontAscent(face)) : size * 0.88f;
    }
    float LineHeight(int size) const override {
        TTF_Font* face = Fonts::Get(size, weight_);
        return face ? static_cast<float>(TTF_FontLineSkip(face)) : size * 1.2f;
    }
    // A character the face lacks draws as U+FFFD (the shipped font has it), like text that was not
    // valid UTF-8; layout controls and invisible marks stay as they are.
    char32_t Shown(char32_t c) const override {
        if (c < 0x20 || c == 0x7F || c == 0x200B || c == 0xFEFF || IsSpace(c) || c == kReplacement) return c;
        TTF_Font* face = Fonts::Get(kProbeSize, weight_);
        if (!face || TTF_GlyphIsProvided32(face, static_cast<Uint32>(c))) return c;
        // When the face lacks U+FFFD as well, the character is kept, since swapping would gain
        // nothing.
        return TTF_GlyphIsProvided32(face, kReplacement) ? kReplacement : c;
    }

private:
    FontWeight weight_;
};

// One character with its measured width. A flat list lets a break or a word run across span
// borders, while the span index keeps the style recoverable.
struct Item {
    char32_t c;
    std::size_t span;
    int size;
    float advance;
};

} // namespace

// Both objects are built once and live until the program ends, so callers may hold the reference.
const FontMetrics& FontMetrics::Game(FontWeight weight) {
    static const TtfMetrics regular(FontWeight::Regular);
    static const TtfMetrics bold(FontWeight::Bold);
    return weight == FontWeight::Bold ? bold : regular;
}

bool TextLayout::IsCjk(char32_t c) {
    // The single code points at the end are the ellipsis, dash and curly quotes, which lie outside
    // the ranges but break like Chinese punctuation here.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) ||
           c == 0x2026 || c == 0x2014 || c == 0x201C || c == 0x201D || c == 0x2018 || c == 0x2019;
}

bool TextLayout::IsNoLineStart(char32_t c) {
    return kNoStart.find(c) != std::u32string_view::npos;
}

bool TextLayout::IsNoLineEnd(char32_t c) {
    return kNoEnd.find(c) != std::u32string_view::npos;
}

bool TextLayout::CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false; // spaces stay at the end of the line they follow
    // Tested before the space rule, so even "a ," offers no break in front of the comma.
    if (IsNoLineStart(after) || IsNoLineEnd(before)) return false;
    if (IsSpace(before)) return true;
    // Two characters of a Latin word (letters, digits, ASCII marks) stay together.
    return IsCjk(before) || IsCjk(after);
}

std::string TextLayoutResult::LinkAt(Vec2 point) const {
    for (const LinkBox& link : links) {
        if (link.box.Contains(point)) return link.link;
    }
    return {};
}

TextLayoutResult TextLayout::Layout(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                                    const FontMetrics& metrics) {
    std::vector<Item> items;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const int size = spans[s].size.value_or(options.fontSize);
        for (char32_t original : spans[s].text) {
            // A newline skips Shown and has no width; the scan below needs it intact to end the
            // line.
            const char32_t c = original == U'\n' ? original : metrics.Shown(original);
            items.push_back({c, s, size, c == U'\n' ? 0.0f : metrics.Advance(c, size)});
        }
    }
    const bool wrap = options.maxWidth > 0;
    TextLayoutResult result;
    float y = 0;

    // Appends items begin to end as one line at the current y, then moves y down, so lines must be
    // emitted from top to bottom.
    auto emitLine = [&](std::size_t begin, std::size_t end) {
        LayoutLine line;
        line.y = y;
        // Trailing spaces take no width.
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(items[visibleEnd - 1].c))
            --visibleEnd;
        float x = 0;
        int tallest = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Item& item = items[i];
            tallest = std::max(tallest, item.size);
            // A run is a stretch of one span within one line, so a span that wraps yields a run,
            // and a link box, on each line it reaches.
            if (line.runs.empty() || line.runs.back().span != item.span) {
                line.runs.push_back({item.span, {}, x, 0, item.size});
            }
            line.runs.back().text.push_back(item.c);
            line.runs.back().width += item.advance;
            x += item.advance;
            // Trailing spaces stay in the run's text and width, but the line's width stops at the
            // last visible character; a line of spaces alone keeps width 0.
            if (i + 1 == visibleEnd) line.width = x;
        }
        // An empty line has no items to measure, so it takes the size of the newline at begin, or
        // the default size at the end of the text.
        if (tallest == 0) tallest = begin < items.size() ? items[begin].size : options.fontSize;
        line.ascent = metrics.Ascent(tallest);
        line.height = metrics.LineHeight(tallest) * options.lineSpacing;
        for (const LayoutRun& run : line.runs) {
            if (!spans[run.span].link.empty() && run.width > 0) {
                result.links.push_back({spans[run.span].link, Rect{run.x, line.y, run.width, line.height}});
            }
        }
        result.width = std::max(result.width, line.width);
        y += line.height;
        result.lines.push_back(std::move(line));
    };

    std::size_t start = 0;
    bool afterWrap = false;
    while (start < items.size()) {
        // A line that wrapped does not start with the spaces it broke at.
        if (afterWrap) {
            while (start < items.size() && IsSpace(items[start].c))
                ++start;
            if (start >= items.size()) break;
        }
        float width = 0;
        // While lastBreak equals start, no allowed break has been found on this line.
        std::size_t lastBreak = start;
        std::size_t end = items.size();
        std::size_t next = items.size();
        bool wrapped = false;
        for (std::size_t i = start; i < items.size(); ++i) {
            const Item& item = items[i];
            if (item.c == U'\n') {
                end = i;
                next = i + 1;
                break;
            }
            if (i > start && CanBreakBetween(items[i - 1].c, item.c)) lastBreak = i;
            width += item.advance;
            // Spaces may hang past the limit, and i > start leaves at least one character on each
            // line, so the loop advances even when one glyph is wider than maxWidth. With advances
            // of 10 and a limit of 50, "abc defg" overflows at "e" (60); lastBreak is at "d", so
            // the line is "abc " with width 30 and "defg" starts the next.
            if (wrap && width > options.maxWidth && i > start && !IsSpace(item.c)) {
                end = lastBreak > start ? lastBreak
                                        : i; // no allowed break: cut before the overflowing character
                next = end;
                wrapped = true;
                break;
            }
        }
        emitLine(start, end);
        start = next;
        afterWrap = wrapped;
        // "a\n" ends with an empty last line.
        if (!wrapped && next == items.size() && end < items.size() && items[end].c == U'\n')
            emitLine(next, next);
    }
    // Text without characters never enters the loop and gives no lines and height 0.
    result.height = y;
    return result;
}

} // namespace engine
