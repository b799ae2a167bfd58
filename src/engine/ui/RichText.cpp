/*
 * Turns UTF-8 markup into runs of text that each carry one style. The input is decoded to code
 * points, then scanned once: recognised tags change a stack of open tags, and other characters
 * join the current run. Each stack entry holds the complete style at its depth, so the top entry
 * alone decides how the next character looks. Markup that is not understood stays in the output as
 * ordinary text, so parsing has no error result.
 */
#include "engine/ui/RichText.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace engine {

namespace {

enum class TagKind { Color, Size, Underline, Link };

struct OpenTag {
    TagKind kind;
    TextSpan style; // the style in force after this tag opened
};

// Accepts # followed by six or eight hex digits in either case; without the last pair alpha stays
// 255. For example, #ff8000 gives 255, 128, 0, 255.
std::optional<Color> ParseHexColor(std::u32string_view v) {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != U'#') return std::nullopt;
    unsigned bytes[4] = {0, 0, 0, 255};
    // i steps over digit pairs, and the # at index 0 shifts each pair to i + 1 and i + 2.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        unsigned value = 0;
        for (std::size_t k = 1; k <= 2; ++k) {
            const char32_t c = v[i + k];
            value <<= 4;
            if (c >= U'0' && c <= U'9')
                value |= c - U'0';
            else if (c >= U'a' && c <= U'f')
                value |= c - U'a' + 10;
            else if (c >= U'A' && c <= U'F')
                value |= c - U'A' + 10;
            else
                return std::nullopt;
        }
        bytes[i / 2] = value;
    }
    return Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                            static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
}

std::optional<int> ParseSize(std::u32string_view v) {
    // At most four digits, so the value cannot exceed 9999 and n cannot overflow.
    if (v.empty() || v.size() > 4) return std::nullopt;
    int n = 0;
    for (char32_t c : v) {
        if (c < U'0' || c > U'9') return std::nullopt;
        n = n * 10 + static_cast<int>(c - U'0');
    }
    if (n <= 0) return std::nullopt;
    return n;
}

// Strips one pair of matching quotes. A lone or mismatched quote stays, and then makes a colour or
// size value fail to parse.
std::u32string_view Unquote(std::u32string_view v) {
    if (v.size() >= 2 &&
        ((v.front() == U'"' && v.back() == U'"') || (v.front() == U'\'' && v.back() == U'\''))) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

class Parser {
public:
    explicit Parser(std::u32string text) : text_(std::move(text)) {}

    // Can be called once per Parser, because the result is moved out at the end. Tags still open
    // when the text ends need no closing.
    std::vector<TextSpan> Run() {
        std::size_t i = 0;
        while (i < text_.size()) {
            if (text_[i] == U'<') {
                const std::size_t close = text_.find(U'>', i + 1);
                if (close != std::u32string::npos &&
                    Tag(std::u32string_view(text_).substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // After a failed tag only the < is emitted and scanning resumes right behind it, so in
            // "a<<u>b" the first < is text and <u> still opens.
            Append(text_[i]);
            ++i;
        }
        return std::move(spans_);
    }

private:
    const TextSpan& Current() const { return stack_.empty() ? base_ : stack_.back().style; }

    void Append(char32_t c) {
        // Spans are created only when a character arrives, so a tag pair with nothing inside
        // leaves no empty span and does not split the text around it.
        if (spans_.empty() || !spans_.back().SameStyle(Current())) {
            TextSpan span = Current();
            span.text.clear();
            spans_.push_back(std::move(span));
        }
        spans_.back().text.push_back(c);
    }

    // True when `body` (between < and >) is a known tag and was applied.
    bool Tag(std::u32string_view body) {
        // The name after the slash must match exactly; "</color=x>" closes nothing and is shown as
        // text.
        if (!body.empty() && body[0] == U'/') return Close(body.substr(1));
        const std::size_t eq = body.find(U'=');
        const std::u32string_view name = body.substr(0, eq);
        const std::u32string_view value =
            eq == std::u32string_view::npos ? std::u32string_view{} : body.substr(eq + 1);
        // Starts from the style in force, so a nested tag changes its own property and inherits
        // the others.
        TextSpan style = Current();
        style.text.clear();
        TagKind kind;
        if (name == U"color") {
            auto color = ParseHexColor(Unquote(value));
            if (!color) return false;
            style.color = color;
            kind = TagKind::Color;
        } else if (name == U"size") {
            auto size = ParseSize(Unquote(value));
            if (!size) return false;
            style.size = size;
            kind = TagKind::Size;
        } else if (name == U"u" && eq == std::u32string_view::npos) {
            style.underline = true;
            kind = TagKind::Underline;
        } else if (name == U"link" && eq != std::u32string_view::npos) {
            const std::u32string_view id = Unquote(value);
            if (id.empty()) return false;
            style.link = RichText::EncodeUtf8(id);
            kind = TagKind::Link;
        } else {
            return false;
        }
        // Reached only once the value has been accepted, so a rejected tag leaves the stack
        // untouched.
        stack_.push_back({kind, std::move(style)});
        return true;
    }

    // Tags may be closed out of order. In "<color=#ff0000><u>a</color>b</u>", b loses the red but
    // stays underlined. Without an open tag of that kind the result is false and the closing tag
    // remains as text.
    bool Close(std::u32string_view name) {
        TagKind kind;
        if (name == U"color")
            kind = TagKind::Color;
        else if (name == U"size")
            kind = TagKind::Size;
        else if (name == U"u")
            kind = TagKind::Underline;
        else if (name == U"link")
            kind = TagKind::Link;
        else
            return false;
        // The innermost open tag of that kind ends; the tags opened inside it keep their own
        // values but fall back to the outer value of this kind.
        for (std::size_t k = stack_.size(); k-- > 0;) {
            if (stack_[k].kind != kind) continue;
            stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(k));
            // Goes from the outside in, since each entry is rebuilt on the one below it, which
            // must already be up to date.
            for (std::size_t j = k; j < stack_.size(); ++j)
                Restyle(stack_[j], j == 0 ? base_ : stack_[j - 1].style);
            return true;
        }
        return false;
    }

    // Recomputes an open tag's style on top of a new outer style.
    static void Restyle(OpenTag& tag, const TextSpan& outer) {
        TextSpan style = outer;
        style.text.clear();
        switch (tag.kind) {
        case TagKind::Color:
            style.color = tag.style.color;
            break;
        case TagKind::Size:
            style.size = tag.style.size;
            break;
        case TagKind::Underline:
            style.underline = true;
            break;
        case TagKind::Link:
            style.link = tag.style.link;
            break;
        }
        tag.style = std::move(style);
    }

    std::u32string text_;
    TextSpan base_;
    std::vector<OpenTag> stack_;
    std::vector<TextSpan> spans_;
};

} // namespace

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    // Comes first because utf8to32 throws on malformed input; bad sequences become U+FFFD.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);
    std::u32string out;
    out.reserve(valid.size());
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string RichText::EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // Surrogates and values above 0x10FFFF have no valid encoding and would make utf8::append
        // throw, so they are replaced first.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        utf8::append(static_cast<std::uint32_t>(c), std::back_inserter(out));
    }
    return out;
}

std::vector<TextSpan> RichText::Parse(std::string_view markup) {
    return Parser(DecodeUtf8(markup)).Run();
}

// Keeps markup characters as they are and gives one span in the default style, or no span for
// empty text.
std::vector<TextSpan> RichText::Plain(std::string_view text) {
    std::vector<TextSpan> spans;
    std::u32string decoded = DecodeUtf8(text);
    if (!decoded.empty()) spans.push_back(TextSpan{std::move(decoded)});
    return spans;
}

} // namespace engine
