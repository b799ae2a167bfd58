#include "engine/ui/TextBlock.h"

#include "engine/platform/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool IsBlank(const std::u32string& text) {
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; });
}
std::uint64_t g_layoutVersion = 0;
} // namespace

TextBlock::TextBlock(const TextBlock& other) : text_(other.text_), style_(other.style_) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) { text_ = std::move(text); }

const TextLayoutResult& TextBlock::LayoutFor(float width) const {
    LayoutKey key{text_, style_.fontSize, style_.wrap ? width : 0.0f, style_.lineSpacing, style_.richText, style_.weight};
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
    TextBlock probe(*this);
    probe.style_.wrap = false;
    return probe.LayoutFor(0).width;
}

float TextBlock::PreferredHeight(float width) const { return LayoutFor(width).height; }

Vec2 TextBlock::BlockOrigin(const Rect& rect) const {
    const TextLayoutResult& layout = LayoutFor(rect.width);
    float x = rect.x;
    if (style_.horizontal == HorizontalAlign::Center) x += (rect.width - layout.width) * 0.5f;
    if (style_.horizontal == HorizontalAlign::Right) x += rect.width - layout.width;
    float top = rect.y + rect.height;
    if (style_.vertical == VerticalAlign::Middle) top = rect.y + (rect.height + layout.height) * 0.5f;
    if (style_.vertical == VerticalAlign::Bottom) top = rect.y + layout.height;
    return {x, top};
}

float TextBlock::LineOffset(const TextLayoutResult& layout, const LayoutLine& line) const {
    switch (style_.horizontal) {
    case HorizontalAlign::Left: return 0;
    case HorizontalAlign::Center: return (layout.width - line.width) * 0.5f;
    case HorizontalAlign::Right: return layout.width - line.width;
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
            const Rect box{origin.x + offset + run.x, origin.y - line.y - line.height, run.width, line.height};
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

void TextBlock::BuildTexture(Painter& painter, const TextLayoutResult& layout, float scale) const {
    texture_.reset();
    textureW_ = std::max(1, static_cast<int>(std::ceil(layout.width * scale)) + 2);
    textureH_ = std::max(1, static_cast<int>(std::ceil(layout.height * scale)) + 2);
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, textureW_, textureH_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return;
    SDL_FillRect(block, nullptr, 0);
    const FontMetrics& metrics = FontMetrics::Game(style_.weight);
    std::uint64_t glyphs = 0;
    for (const LayoutLine& line : layout.lines) {
        const float offset = LineOffset(layout, line);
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
            SDL_Rect at{1 + static_cast<int>(std::lround((offset + run.x) * scale)),
                        1 + static_cast<int>(std::lround(top * scale)), glyphRun->w, glyphRun->h};
            SDL_SetSurfaceBlendMode(glyphRun, SDL_BLENDMODE_NONE); // runs do not overlap: copy alpha as it is
            SDL_BlitSurface(glyphRun, nullptr, block, &at);
            SDL_FreeSurface(glyphRun);
        }
    }
    Fonts::CountRasterisedGlyphs(glyphs);
    Renderer& renderer = painter.GetRenderer();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.Sdl(), block);
    SDL_FreeSurface(block);
    if (!texture) {
        LogWarning("text texture not created: {}", SDL_GetError());
        return;
    }
    texture_ = std::make_shared<OwnedTexture>(texture, renderer.Lifetime());
}

void TextBlock::Draw(Painter& painter, const Affine& model, const Rect& rect, float alpha) const {
    if (alpha <= 0.0f || text_.empty()) return;
    const TextLayoutResult& layout = LayoutFor(rect.width);
    if (layout.width <= 0 || layout.height <= 0) return;
    const Vec2 ppu = painter.PixelsPerUnit(model);
    const float scale = std::round(std::max(ppu.x, ppu.y) * 1000.0f) / 1000.0f;
    if (!(scale > 0.0f) || scale > 64.0f) return;
    const Color rgb = style_.color.WithAlpha(1.0f);
    const bool stale = !texture_ || !texture_->BelongsTo(painter.GetRenderer().Lifetime()) ||
                       textureLayout_ != layoutVersion_ || textureScale_ != scale || !(textureColor_ == rgb) ||
                       textureAlign_ != style_.horizontal || textureWeight_ != style_.weight;
    if (stale) {
        BuildTexture(painter, layout, scale);
        textureLayout_ = layoutVersion_;
        textureScale_ = scale;
        textureColor_ = rgb;
        textureAlign_ = style_.horizontal;
        textureWeight_ = style_.weight;
    }
    if (!texture_ || !texture_->Get()) return;
    Vec2 origin = BlockOrigin(rect) - Vec2{1.0f / scale, -1.0f / scale};
    // Whole-pixel placement keeps 1:1 text crisp when the object is not rotated.
    if (model.b == 0.0f && model.c == 0.0f) {
        const Vec2 px = painter.ToPixels(model, origin);
        origin.x += (std::round(px.x) - px.x) / ppu.x;
        origin.y -= (std::round(px.y) - px.y) / ppu.y;
    }
    const float w = textureW_ / scale, h = textureH_ / scale;
    const std::array<Vec2, 4> corners = {Vec2{origin.x, origin.y - h}, Vec2{origin.x, origin.y},
                                         Vec2{origin.x + w, origin.y}, Vec2{origin.x + w, origin.y - h}};
    painter.DrawTexturedQuad(model, corners, texture_->Get(), {0, 0}, {1, 1}, Color(1, 1, 1, alpha * style_.color.a));
}

} // namespace engine
