// Text as it reaches the screen: the cached texture matches a fresh render after
// every kind of change, glyphs at fractional pixel sizes are whole, and
// characters the font lacks draw the replacement mark.
#include "PixelSupport.h"

#include "engine/core/TestApp.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <functional>

using namespace engine;
using namespace pixels;

namespace {

// These tests draw labels on a plain backdrop, read the frame back and compare it with a second
// rendering of the same text. AddText puts one white label on a canvas, and Frame wraps it in a
// new app and renderer for a single frame, which gives a picture no earlier frame has influenced.
// The cache test sets such a frame against one from a renderer that had already drawn the label
// before it changed. The width test measures against the font's own output instead, through
// DirectInkWidth.
const Rgba kBackdropRgba{0x20, 0x40, 0xA0, 255};

Text* AddText(GameObject* canvas, const std::string& text, int size,
              HorizontalAlign align = HorizontalAlign::Left, float width = 1000) {
    auto* t = Place("Label", canvas, {0, 0}, {width, 400})->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(Color::White());
    t->SetAlignment(align, VerticalAlign::Middle);
    return t;
}

// The frame with only `build`'s text on it.
Surface Frame(float scale, const std::function<void(GameObject*)>& build) {
    // The app is declared first and so is destroyed last, after the renderer and canvas pointer
    // are done with. The returned surface has to hold its own pixels, since the renderer is gone
    // by the time the caller reads them.
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    GameObject* canvas = MakeCanvas(scale, kBackdrop);
    build(canvas);
    FrameRenderer(*renderer).Render();
    return Read(*renderer);
}

struct Change {
    const char* name;
    std::function<void(Text&)> apply;
};

// Every change starts again from the original label, so a failure points at one setter and not at
// a combination.
TEST(TextPixelsTest, CachedTextMatchesAFreshRenderAfterEachChange) {
    BuiltAssets assets;
    const Change changes[] = {
        {"text", [](Text& t) { t.SetText("第13关 <color=#E5533D>坐在窗边</color>"); }},
        {"colour", [](Text& t) { t.SetColor(Color::FromBytes(0xFF, 0xE0, 0x40)); }},
        {"size", [](Text& t) { t.SetFontSize(64); }},
        {"alignment", [](Text& t) { t.SetAlignment(HorizontalAlign::Right, VerticalAlign::Top); }},
        {"bold", [](Text& t) { t.SetBold(true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const std::string original = "小花坐在<u>高翔</u>的右手边";
        // Declared outside the block so the pixels survive it. The block ends the first app and
        // renderer before Frame creates its own.
        Surface cached{nullptr, &SDL_FreeSurface};
        {
            TestApp app;
            std::string error;
            auto renderer = Renderer::CreateHeadless(kW, kH, error);
            GameObject* canvas = MakeCanvas(0.5f, kBackdrop);
            Text* text = AddText(canvas, original, 48);
            FrameRenderer frames(*renderer);
            // This frame fills the cache with the original text. Without it the changed label
            // would be drawn for the first time below, and a stale texture could not show up.
            frames.Render();
            change.apply(*text);
            frames.Render();
            cached = Read(*renderer);
        }
        // The change is applied before the first render here, so nothing old can be reused. Both
        // frames must then match in every pixel, with no tolerance.
        auto fresh = Frame(0.5f, [&](GameObject* canvas) { change.apply(*AddText(canvas, original, 48)); });
        EXPECT_EQ(LargestDifference(cached.get(), fresh.get(), {0, 0, kW, kH}), 0);
    }
}

// The ink width of `text` rasterised directly by the font at `pixels`.
int DirectInkWidth(const std::string& text, int pixels) {
    // The font is borrowed from Fonts and is not closed here; only the two surfaces are freed.
    SDL_Surface* run =
        TTF_RenderUTF8_Blended(Fonts::Get(pixels), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!run) return 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(run);
    // The bounds start inverted, so a run without ink leaves x1 at -1 and yields 0. Both ends are
    // inclusive: ink in columns 3 to 10 is 8 wide. Alpha of 100 or less is ignored as faint edge
    // smoothing.
    int x0 = argb->w, x1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (At(argb, x, y).a > 100) x0 = std::min(x0, x), x1 = std::max(x1, x);
    SDL_FreeSurface(argb);
    return x1 < 0 ? 0 : x1 - x0 + 1;
}

TEST(TextPixelsTest, LastGlyphIsWholeAtFractionalPixelSizes) {
    BuiltAssets assets;
    // Sizes whose pixel size rounds up: the glyphs come out wider than the layout scaled down.
    const float scales[] = {0.4875f, 0.3625f, 0.7375f, 0.6125f};
    // At scale 0.4875 a size of 40 is 19.5 pixels, which rounds to 20. If the 16 characters are
    // each about one em wide, they take 320 pixels where the scaled layout expects 312, so a
    // texture cut to the layout would lose part of the last one.
    const std::string line = "一二三四五六七八九十一二三四五六";
    for (float scale : scales) {
        for (HorizontalAlign align : {HorizontalAlign::Left, HorizontalAlign::Center}) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << scale << (align == HorizontalAlign::Left ? " left" : " centred"));
            // The box of 700 units leaves room for about 640 units of text, so the line should not
            // wrap.
            auto shot = Frame(scale, [&](GameObject* canvas) { AddText(canvas, line, 40, align, 700); });
            const SDL_Rect ink = InkBox(shot.get(), {0, 0, kW, kH}, kBackdropRgba, 100);
            const int want = DirectInkWidth(line, static_cast<int>(std::lround(40 * scale)));
            // A width of 0 means the font gave no ink, and the comparisons below would then prove
            // nothing.
            ASSERT_GT(want, 0);
            EXPECT_GE(ink.w, want - 1) << "the text is cut at its end";
            EXPECT_LE(ink.w, want + 1);
            if (align == HorizontalAlign::Center) {
                EXPECT_NEAR(ink.x + ink.w / 2.0, kW / 2.0, 2) << "still centred";
            }
        }
    }
}

TEST(TextPixelsTest, CharactersTheFontLacksDrawTheReplacementMark) {
    BuiltAssets assets;
    // Both conditions must hold for the comparison to mean anything: a font that had this
    // character would draw it normally, and one without U+FFFD would have no mark to draw.
    ASSERT_FALSE(Fonts::HasGlyph(U'龘')) << "the test needs a character outside the font";
    ASSERT_TRUE(Fonts::HasGlyph(0xFFFD)) << "the font carries the replacement character";
    auto missing = Frame(0.5f, [](GameObject* canvas) { AddText(canvas, "A龘B", 100); });
    auto replaced = Frame(0.5f, [](GameObject* canvas) {
        // The three escaped bytes are U+FFFD in UTF-8. The literal is split before "B" because B
        // is also a hex digit and would be read as part of the last escape.
        AddText(canvas,
                "A\xEF\xBF\xBD"
                "B",
                100);
    });
    // The equality below would also hold if both characters were silently dropped or left blank,
    // so a line with a real blank in the middle is needed as a contrast.
    auto blank = Frame(0.5f, [](GameObject* canvas) { AddText(canvas, "A　B", 100); });
    EXPECT_EQ(LargestDifference(missing.get(), replaced.get(), {0, 0, kW, kH}), 0) << "drawn as U+FFFD";
    // Something is drawn between A and B: the middle of the line differs from a full-width space there.
    EXPECT_GT(LargestDifference(missing.get(), blank.get(), {0, 0, kW, kH}), 100);
}

} // namespace
