#pragma once
// Rich-text markup: <color=#rrggbb> (or #rrggbbaa), <size=N>, <u>, <link="id">
// (quotes optional) and their closing tags </color>, </size>, </u>, </link>.
// Tags nest; a closing tag ends the innermost open tag of its kind; a tag left
// open runs to the end of the text. Anything that is not a well-formed known
// tag (a stray "<", an unknown tag, a bad colour, a closing tag with nothing
// open) stays in the text as it is written, so a content mistake is visible.
// Invalid UTF-8 decodes to U+FFFD.
#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
    std::u32string text;
    std::optional<Color> color; // none: the text's own colour
    std::optional<int> size;    // none: the text's own size
    bool underline = false;
    std::string link; // empty: not a link

    bool SameStyle(const TextSpan& o) const {
        return color == o.color && size == o.size && underline == o.underline && link == o.link;
    }
};

class RichText {
public:
    // Spans in order; adjacent text of the same style is merged.
    static std::vector<TextSpan> Parse(std::string_view markup);
    // The whole text as one span, without looking for tags (rich text off).
    static std::vector<TextSpan> Plain(std::string_view text);
    // Decodes UTF-8, replacing every invalid sequence by U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);
};

} // namespace engine
