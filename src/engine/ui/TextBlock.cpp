#include "engine/ui/TextBlock.h"

#include "engine/platform/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool IsBlank(const std::u32string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; });
}
std::uint64_t g_layoutVersion = 0;
} // namespace

// Only the text and style are copied; the copy builds its own layout and texture at first use.
TextBlock::TextBlock(const TextBlock& other) : text_(other.text_), style_(other.style_) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) {
    text_ = std::move(text);
}

const TextLayoutResult& TextBlock::LayoutFor(float width) const {
    LayoutKey key{text_,           style_.fontSize, style_.wrap ? width : 0.0f, style_.lineSpacing,
                  style_.richText, style_.weight};
    if (layoutKey_ && *layoutKey_ == key) return layout_;
    spans_ = style_.richText ? RichText::Parse(text_) : RichText::Plain(text_);
    TextLayoutOptions options;
    options.fontSize = std::max(1, style_.fontSize);
    options.maxWidth = key.width;
    options.lineSpacing = style_.lineSpacing;
    layout_ = TextLayout::Layout(spans_, options, FontMetrics::Game(style_.weight));
    layoutKey_ = std::make_unique<LayoutKey>(std::move(key));
    layoutVersion_ = ++g_layoutVersion;
    return layout_;
}

float TextBlock::PreferredWidth() const {
    // Measuring on a copy keeps this block's wrapped layout in its cache. The copy starts without
    // a layout, so each call lays the text out anew.
    TextBlock probe(*this);
    probe.style_.wrap = false;
    return probe.LayoutFor(0).width;
}

float TextBlock::PreferredHeight(float width) const {
    return LayoutFor(width).height;
}

Vec2 TextBlock::BlockOrigin(const Rect& rect) const {
    const TextLayoutResult& layout = LayoutFor(rect.width);
    float x = rect.x;
    if (style_.horizontal == HorizontalAlign::Center) x += (rect.width - layout.width) * 0.5f;
    if (style_.horizontal == HorizontalAlign::Right) x += rect.width - layout.width;
    float top = rect.y + rect.height;
    // With rect.y 0, rect height 100 and layout height 40 the top is 70, so the block covers 30 to
    // 70. A layout taller than the rect sticks out equally above and below.
    if (style_.vertical == VerticalAlign::Middle) top = rect.y + (rect.height + layout.height) * 0.5f;
    if (style_.vertical == VerticalAlign::Bottom) top = rect.y + layout.height;
    return {x, top};
}

float TextBlock::LineOffset(const TextLayoutResult& layout, const LayoutLine& line) const {
    switch (style_.horizontal) {
    case HorizontalAlign::Left:
        return 0;
    case HorizontalAlign::Center:
        return (layout.width - line.width) * 0.5f;
    case HorizontalAlign::Right:
        return layout.width - line.width;
    }
    return 0;
}

std::string TextBlock::LinkAt(const Rect& rect, Vec2 local) const {
    const TextLayoutResult& layout = LayoutFor(rect.width);
    const Vec2 origin = BlockOrigin(rect);
    for (const LayoutLine& line : layout.lines) {
        const float offset = LineOffset(layout, line);
        for (const LayoutRun& run : line.runs) {
            const std::string& link = spans_[run.span].link;
            if (link.empty()) continue;
            const Rect box{origin.x + offset + run.x, origin.y - line.y - line.height, run.width,
                           line.height};
            if (box.Contains(local)) return link;
        }
    }
    return {};
}

Rect TextBlock::TextBounds(const Rect& rect) const {
    const TextLayoutResult& layout = LayoutFor(rect.width);
    const Vec2 origin = BlockOrigin(rect);
    return {origin.x, origin.y - layout.height, layout.width, layout.height};
}

// Runs are rasterised at the whole pixel size nearest to their size times the scale, so a glyph can be a
// little wider than the layout (measured at the size itself) scaled down. Each run starts no earlier
// than the previous one on its line ends and the texture grows to hold every run, so no glyph is cut.
void TextBlock::BuildTexture(Painter& painter, const TextLayoutResult& layout, float scale) const {
    texture_.reset();
    struct Placed {
        SDL_Surface* pixels;
        SDL_Rect at;
    };
    std::vector<Placed> placed;
    int right = static_cast<int>(std::ceil(layout.width * scale));
    int bottom = static_cast<int>(std::ceil(layout.height * scale));
    const FontMetrics& metrics = FontMetrics::Game(style_.weight);
    std::uint64_t glyphs = 0;
    for (const LayoutLine& line : layout.lines) {
        const float offset = LineOffset(layout, line);
        int lineEnd = 0;
        for (const LayoutRun& run : line.runs) {
            if (run.text.empty() || IsBlank(run.text)) continue;
            TTF_Font* face = Fonts::Get(static_cast<int>(std::lround(run.size * scale)), style_.weight);
            if (!face) continue;
            const TextSpan& span = spans_[run.span];
            const Color c = span.color.value_or(style_.color);
            TTF_SetFontStyle(face, span.underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
            SDL_Surface* glyphRun = TTF_RenderUTF8_Blended(face, RichText::EncodeUtf8(run.text).c_str(),
                                                           SDL_Color{c.R8(), c.G8(), c.B8(), 255});
            TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
            if (!glyphRun) continue;
            glyphs += static_cast<std::uint64_t>(
                std::count_if(run.text.begin(), run.text.end(), [](char32_t ch) { return ch != U' '; }));
            const float top = line.y + line.ascent - metrics.Ascent(run.size);
            const int x = std::max(static_cast<int>(std::lround((offset + run.x) * scale)), lineEnd);
            const SDL_Rect at{1 + x, 1 + static_cast<int>(std::lround(top * scale)), glyphRun->w,
                              glyphRun->h};
            lineEnd = x + glyphRun->w;
            right = std::max(right, lineEnd);
            bottom = std::max(bottom, at.y - 1 + glyphRun->h);
            placed.push_back({glyphRun, at});
        }
    }
    Fonts::CountRasterisedGlyphs(glyphs);
    textureW_ = std::max(1, right + 2);
    textureH_ = std::max(1, bottom + 2);
    // How much wider than the layout the glyphs came out (placement keeps the alignment).
    overflow_ = static_cast<float>(right - static_cast<int>(std::ceil(layout.width * scale))) / scale;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, textureW_, textureH_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block) SDL_FillRect(block, nullptr, 0);
    for (Placed& p : placed) {
        SDL_SetSurfaceBlendMode(p.pixels, SDL_BLENDMODE_NONE); // runs do not overlap: copy alpha as it is
        if (block) SDL_BlitSurface(p.pixels, nullptr, block, &p.at);
        SDL_FreeSurface(p.pixels);
    }
    if (!block) return;
    Renderer& renderer = painter.GetRenderer();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.Sdl(), block);
    SDL_FreeSurface(block);
    if (!texture) {
        LogWarning("text texture not created: {}", SDL_GetError());
        return;
    }
    texture_ = std::make_shared<OwnedTexture>(texture, renderer.Lifetime());
    renderer.NoteTextureMade();
}

std::string TextBlock::TextureKey(float scale, Color rgb) const {
    const LayoutKey& k = *layoutKey_;
    // The text goes last, so nothing it holds can be taken for a field before it.
    return fmt::format("{} {} {} {} {} {} {} {} {} {}|{}", k.fontSize, k.width, k.lineSpacing, k.richText,
                       static_cast<int>(k.weight), scale, rgb.R8(), rgb.G8(), rgb.B8(),
                       static_cast<int>(style_.horizontal), k.text);
}

void TextBlock::Draw(Painter& painter, const Affine& model, const Rect& rect, float alpha) const {
    if (alpha <= 0.0f || text_.empty()) return;
    const TextLayoutResult& layout = LayoutFor(rect.width);
    if (layout.width <= 0 || layout.height <= 0) return;
    const Vec2 ppu = painter.PixelsPerUnit(model);
    const float scale = std::round(std::max(ppu.x, ppu.y) * 1000.0f) / 1000.0f;
    if (!(scale > 0.0f) || scale > 64.0f) return;
    const Color rgb = style_.color.WithAlpha(1.0f);
    const bool current = texture_ && texture_->BelongsTo(painter.GetRenderer().Lifetime()) &&
                         textureLayout_ == layoutVersion_ && textureColor_ == rgb &&
                         textureAlign_ == style_.horizontal && textureWeight_ == style_.weight;
    // While the scale moves (a panel popping in) the texture made at a scale near it is drawn scaled;
    // once the scale rests the text is rendered crisp at it.
    const bool moving = scale != drawnScale_;
    drawnScale_ = scale;
    const float ratio = current ? scale / textureScale_ : 0.0f;
    const bool nearEnough = moving && ratio >= kMovingScaleRatio && ratio <= 1.0f / kMovingScaleRatio;
    if (!current || (textureScale_ != scale && !nearEnough)) {
        // The same words at the same size, colour and scale were rendered lately (by this text before
        // its panel closed, or by another): their texture is shared.
        TextTextures& shared = painter.GetRenderer().Texts();
        const std::string key = TextureKey(scale, rgb);
        if (auto kept = shared.Find(key)) {
            texture_ = kept->texture;
            textureW_ = kept->w;
            textureH_ = kept->h;
            overflow_ = kept->overflow;
        } else {
            BuildTexture(painter, layout, scale);
            if (texture_) shared.Keep(key, {texture_, textureW_, textureH_, overflow_});
        }
        textureLayout_ = layoutVersion_;
        textureScale_ = scale;
        textureColor_ = rgb;
        textureAlign_ = style_.horizontal;
        textureWeight_ = style_.weight;
    }
    if (!texture_ || !texture_->Get()) return;
    painter.KeepAlive(
        texture_); // the frame's drawing is replayed after every Draw; a rebuild must not free it
    const float made = textureScale_; // the scale the texture was rendered at
    Vec2 origin = BlockOrigin(rect) - Vec2{1.0f / made, -1.0f / made};
    if (style_.horizontal == HorizontalAlign::Center) origin.x -= overflow_ * 0.5f;
    if (style_.horizontal == HorizontalAlign::Right) origin.x -= overflow_;
    const Color tint(1, 1, 1, alpha * style_.color.a);
    // Unrotated, unmirrored and rasterised at the size it shows: a whole-pixel 1:1 copy keeps it crisp.
    if (made == scale && painter.Flip(model) == 0 && std::abs(ppu.x - ppu.y) <= 2e-3f * scale) {
        const Vec2 px = painter.ToPixels(model, origin);
        const SDL_Rect at{static_cast<int>(std::floor(px.x + 0.5f)),
                          static_cast<int>(std::floor(px.y + 0.5f)), textureW_, textureH_};
        painter.CopyPixels(texture_->Get(), {0, 0, textureW_, textureH_}, at, 0, tint);
        return;
    }
    const float w = textureW_ / made, h = textureH_ / made;
    const std::array<Vec2, 4> corners = {Vec2{origin.x, origin.y - h}, Vec2{origin.x, origin.y},
                                         Vec2{origin.x + w, origin.y}, Vec2{origin.x + w, origin.y - h}};
    painter.DrawTexturedQuad(model, corners, texture_->Get(), {0, 0}, {1, 1}, tint);
}

} // namespace engine
