// Rich-text parsing, line breaking, preferred height and the link hit test.
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every CJK character is one font size wide, everything else half of it: easy widths to reason with.
class FixedMetrics final : public FontMetrics {
public:
    // At size 10 a CJK character advances 10 and any other character 5; the widths and x positions
    // expected below are sums of these.
    float Advance(char32_t c, int size) const override { return TextLayout::IsCjk(c) ? size : size * 0.5f; }
    float Ascent(int size) const override { return size * 0.8f; }
    // Size 10 gives a line of 12.5 and size 20 one of 25, the figures the height and hit tests
    // count with.
    float LineHeight(int size) const override { return size * 1.25f; }
};

std::string U8(const std::u32string& s) {
    return RichText::EncodeUtf8(s);
}

// Joins the runs of each laid-out line into one UTF-8 string, so a comparison sees only where
// lines break and not where styles split the text. A width of 0 turns wrapping off.
std::vector<std::string> Lines(const std::string& markup, float width, int size = 10) {
    TextLayoutOptions options;
    options.fontSize = size;
    options.maxWidth = width;
    const auto layout = TextLayout::Layout(RichText::Parse(markup), options, FixedMetrics{});
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::u32string text;
        for (const auto& run : line.runs)
            text += run.text;
        // Trailing spaces are part of the line but take no width; drop them for comparison.
        while (!text.empty() && text.back() == U' ')
            text.pop_back();
        lines.push_back(U8(text));
    }
    return lines;
}

TEST(RichTextTest, NestedTagsAndClosing) {
    // Text is cut at each tag that takes effect, which gives a, b, c, d and e as five spans.
    const auto spans = RichText::Parse("a<color=#ff0000>b<size=40>c</color>d</size>e");
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(U8(spans[0].text), "a");
    EXPECT_FALSE(spans[0].color);
    EXPECT_EQ(U8(spans[1].text), "b");
    EXPECT_EQ(spans[1].color, Color(1, 0, 0, 1));
    // Colour and size are optional in a span: unset means that no open tag sets them, which
    // differs from holding a default value.
    EXPECT_FALSE(spans[1].size);
    EXPECT_EQ(U8(spans[2].text), "c");
    EXPECT_EQ(spans[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(spans[2].size, 40);
    // </color> closed the outer tag while <size> stays open: the colour ends, the size goes on.
    EXPECT_EQ(U8(spans[3].text), "d");
    EXPECT_FALSE(spans[3].color);
    EXPECT_EQ(spans[3].size, 40);
    EXPECT_EQ(U8(spans[4].text), "e");
    EXPECT_FALSE(spans[4].size);
}

TEST(RichTextTest, UnclosedTagsRunToTheEndAndLinksKeepTheirIds) {
    // No text stands between <u> and <link>, and no empty span is made for the gap, so there are
    // three spans and not four.
    const auto spans = RichText::Parse("看<u><link=\"rule_3\">规则</link>下划线");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(U8(spans[1].text), "规则");
    EXPECT_EQ(spans[1].link, "rule_3");
    EXPECT_TRUE(spans[1].underline);
    EXPECT_EQ(U8(spans[2].text), "下划线");
    EXPECT_TRUE(spans[2].underline) << "the unclosed <u> runs to the end";
    EXPECT_TRUE(spans[2].link.empty());
}

TEST(RichTextTest, MalformedMarkupStaysLiteral) {
    struct Case {
        const char* markup;
        const char* text;
    } cases[] = {
        {"1 < 2", "1 < 2"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=red>x", "<color=red>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=0>x", "<size=0>x"},
        {"x</u>", "x</u>"},
        {"<link=>x", "<link=>x"},
        {"open <color=#00ff00", "open <color=#00ff00"},
    };
    // The literal text may come back in several spans, so they are joined before comparing.
    for (const Case& c : cases) {
        std::string all;
        for (const auto& span : RichText::Parse(c.markup))
            all += U8(span.text);
        EXPECT_EQ(all, c.text) << c.markup;
    }
}

TEST(RichTextTest, InvalidUtf8BecomesReplacementCharacter) {
    // E4 B8 starts a three-byte sequence that "!" cuts short: the two bytes together become one
    // replacement character and "!" survives. FF can't occur in UTF-8 at all and gets its own.
    const std::string bad = std::string("ok") + char(0xE4) + char(0xB8) + "!" + char(0xFF);
    const auto decoded = RichText::DecodeUtf8(bad);
    EXPECT_EQ(decoded, std::u32string(U"ok\uFFFD!\uFFFD"));
}

TEST(TextLayoutTest, WrapsMixedChineseAndLatin) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        // Each Chinese character is 10 wide, each Latin letter 5.
        {"breaks between any CJK", "今天天气很好", 30, {"今天天", "气很好"}},
        {"Latin word kept whole", "你好world再见", 40, {"你好", "world再", "见"}},
        {"breaks after spaces", "one two three", 40, {"one two", "three"}},
        {"no comma at line start", "你好，世界", 20, {"你", "好，", "世界"}},
        {"no full stop at line start", "走吧。", 20, {"走", "吧。"}},
        {"no opening bracket at line end", "他说（好）", 30, {"他说", "（好）"}},
        {"explicit newline", "甲\n乙", 100, {"甲", "乙"}},
        {"word longer than the line is cut", "abcdefgh", 20, {"abcd", "efgh"}},
        {"no wrapping without width", "今天天气很好", 0, {"今天天气很好"}},
    };
    // In the mixed case 你好 (20) plus world (25) would be 45, over 40, so the whole word moves
    // down; there world and 再 make 35 and 见 no longer fits. In the comma case 你好 would fill 20
    // exactly, but the comma can't start a line and takes 好 along with it.
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.name;
}

TEST(TextLayoutTest, PreferredHeightAndSizeTags) {
    TextLayoutOptions options;
    options.fontSize = 10;
    options.maxWidth = 30;
    const FixedMetrics metrics;
    const auto two = TextLayout::Layout(RichText::Parse("今天天气很好"), options, metrics);
    // Six characters of 10 at a width of 30 make two full lines.
    EXPECT_FLOAT_EQ(two.height, 2 * 12.5f);
    EXPECT_FLOAT_EQ(two.width, 30);
    // A bigger character makes its own line taller, and no wider than allowed.
    const auto tall = TextLayout::Layout(RichText::Parse("今<size=20>天</size>天气很"), options, metrics);
    // 今 (10) and the large 天 (20) fill the first line exactly, and the other three characters fill
    // the second.
    ASSERT_EQ(tall.lines.size(), 2u);
    EXPECT_FLOAT_EQ(tall.lines[0].height, 25.0f);
    EXPECT_FLOAT_EQ(tall.lines[1].height, 12.5f);
    options.lineSpacing = 2.0f;
    // The factor applies to every line, the last included: 2 lines * 12.5 * 2 = 50.
    EXPECT_FLOAT_EQ(TextLayout::Layout(RichText::Parse("今天天气很好"), options, metrics).height, 50.0f);
}

TEST(TextLayoutTest, LinkUnderAPoint) {
    TextLayoutOptions options;
    options.fontSize = 10;
    options.maxWidth = 40;
    const auto layout = TextLayout::Layout(
        RichText::Parse("点<link=\"a\">这里</link>看看<link=b>第二</link>"), options, FixedMetrics{});
    // Line 1: 点这里看 (x 0..40), line 2: 看第二.
    EXPECT_EQ(layout.LinkAt({15, 5}), "a");
    EXPECT_EQ(layout.LinkAt({5, 5}), "") << "before the link";
    EXPECT_EQ(layout.LinkAt({35, 5}), "") << "after the link";
    // The second line starts at y 12.5, and 看 puts link b at x 10 to 30 there. The text ends at y
    // 25.
    EXPECT_EQ(layout.LinkAt({15, 12.5f + 5}), "b") << "second line";
    EXPECT_EQ(layout.LinkAt({15, 40}), "") << "below the text";
}

} // namespace
