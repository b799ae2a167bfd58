#pragma once
// The shared machinery of UI text and world text: markup -> spans -> layout
// -> one texture, each step cached. The layout is redone only when the text,
// size, width or spacing change; the texture only when the layout, the pixel
// scale or the colour (not its alpha, which is applied when drawing) change.
// So an unchanged text costs no glyph rasterisation per frame, and textures are
// shared through the renderer (TextTextures): a text shown again soon after it
// went rasterises nothing either.
#include "engine/core/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

namespace engine {

class OwnedTexture;
class Painter;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int fontSize = 32;
    Color color = Color::Black();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool richText = true;
    bool wrap = true; // wrap at the rect's width
    float lineSpacing = 1.0f;
    FontWeight weight = FontWeight::Regular;
};

class TextBlock {
public:
    TextBlock() = default;
    TextBlock(const TextBlock& other);
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    TextStyle& MutableStyle() { return style_; } // layout is re-checked at the next use

    // The layout for lines at most `width` wide (ignored without wrapping).
    const TextLayoutResult& LayoutFor(float width) const;
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    // Where the layout's top-left goes inside `rect` (local space, y up), by the alignment.
    Vec2 BlockOrigin(const Rect& rect) const;
    // The x offset of a line inside the block, by the horizontal alignment.
    float LineOffset(const TextLayoutResult& layout, const LayoutLine& line) const;
    // The link at a local point (y up) of a text laid out in `rect`; empty when none.
    std::string LinkAt(const Rect& rect, Vec2 local) const;
    // Bounding box (local, y up) of the visible text laid out in `rect`.
    Rect TextBounds(const Rect& rect) const;

    // Draws the text laid out in `rect` (local space of `model`), with `alpha` applied.
    void Draw(Painter& painter, const Affine& model, const Rect& rect, float alpha) const;

private:
    struct LayoutKey {
        std::string text;
        int fontSize;
        float width;
        float lineSpacing;
        bool richText;
        FontWeight weight;
        bool operator==(const LayoutKey&) const = default;
    };
    void BuildTexture(Painter& painter, const TextLayoutResult& layout, float scale) const;
    // What the texture's pixels depend on, as the key it is shared under.
    std::string TextureKey(float scale, Color rgb) const;

    std::string text_;
    TextStyle style_;
    mutable std::unique_ptr<LayoutKey> layoutKey_;
    mutable std::vector<TextSpan> spans_;
    mutable TextLayoutResult layout_;
    mutable std::uint64_t layoutVersion_ = 0;
    // The texture and what it was made from.
    mutable std::shared_ptr<OwnedTexture> texture_;
    mutable std::uint64_t textureLayout_ = 0;
    mutable float textureScale_ = 0;
    mutable Color textureColor_;
    mutable HorizontalAlign textureAlign_ = HorizontalAlign::Left;
    mutable FontWeight textureWeight_ = FontWeight::Regular;
    mutable int textureW_ = 0, textureH_ = 0;
    mutable float overflow_ = 0;   // layout units the glyphs reach past the layout's width
    mutable float drawnScale_ = 0; // the scale of the last draw
    // While the scale moves, a texture made within this ratio of it (either way) is drawn scaled.
    static constexpr float kMovingScaleRatio = 0.8f;
};

} // namespace engine
