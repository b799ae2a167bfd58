#pragma once
// UI text in the game's font: rich-text markup (see RichText), size, colour,
// alignment, wrapping at the rect's width with Chinese line breaking, line
// spacing. The rendered text is cached (TextBlock): an unchanged text costs
// no glyph rasterisation per frame; a change of alpha alone does not re-render.
#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

#include <string>

namespace engine {

class Text : public Cloneable<Text, Graphic> {
public:
    Text();

    const std::string& GetText() const { return block_.GetText(); }
    void SetText(std::string text) { block_.SetText(std::move(text)); }
    int FontSize() const { return block_.Style().fontSize; }
    // Clamped to 1..512.
    void SetFontSize(int size);
    void SetColor(Color color) override;
    HorizontalAlign Horizontal() const { return block_.Style().horizontal; }
    VerticalAlign Vertical() const { return block_.Style().vertical; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v);
    bool RichTextEnabled() const { return block_.Style().richText; }
    void SetRichText(bool on) { block_.MutableStyle().richText = on; }
    bool Wrap() const { return block_.Style().wrap; }
    void SetWrap(bool on) { block_.MutableStyle().wrap = on; }
    float LineSpacing() const { return block_.Style().lineSpacing; }
    void SetLineSpacing(float spacing);
    void SetBold(bool bold) { block_.MutableStyle().weight = bold ? FontWeight::Bold : FontWeight::Regular; }

    // Width of the text on one line; height of the text wrapped at `width` (canvas units).
    float PreferredWidth() const { return block_.PreferredWidth(); }
    float PreferredHeight(float width) const { return block_.PreferredHeight(width); }
    // Height at the rect's current width.
    float PreferredHeight() const;
    // The link id under a screen point, or empty.
    std::string LinkAtScreenPoint(Vec2 screenPoint) const;
    // The link id under a point of this object's local space (y up, relative to the pivot), or empty.
    std::string LinkAtLocalPoint(Vec2 local) const;
    // Where the laid-out text sits in local space.
    Rect TextBounds() const;
    // The text machinery itself (style fields not covered by the setters above).
    TextBlock& Block() { return block_; }
    const TextBlock& Block() const { return block_; }
    // The layout at the rect's current width (lines, runs, links).
    const TextLayoutResult& Layout() const;

    void Draw(Painter& painter) const override;

private:
    Rect LocalRect() const;
    TextBlock block_;
};

} // namespace engine
