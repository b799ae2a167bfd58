/*
 * Connects a UI object to its TextBlock. The setters write into the block's style, and the block
 * compares that style with its cached layout at the next use, so a setter has nothing to
 * invalidate. Measuring, link lookup and drawing here all pass the rect from LocalRect, so they
 * agree on wrapping and placement.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Text::Text() {
    Graphic::SetColor(Color::Black());
    block_.MutableStyle().color = Color::Black();
}

void Text::SetFontSize(int size) {
    block_.MutableStyle().fontSize = std::clamp(size, 1, 512);
}

// The colour is held twice, in Graphic and in the block's style; drawing reads the block's copy,
// so both must change together.
void Text::SetColor(Color color) {
    Graphic::SetColor(color);
    block_.MutableStyle().color = color;
}

void Text::SetAlignment(HorizontalAlign h, VerticalAlign v) {
    block_.MutableStyle().horizontal = h;
    block_.MutableStyle().vertical = v;
}

void Text::SetLineSpacing(float spacing) {
    // NaN, infinite, zero and negative spacings fall back to 1, keeping line heights finite.
    block_.MutableStyle().lineSpacing = std::isfinite(spacing) && spacing > 0 ? spacing : 1.0f;
}

Rect Text::LocalRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

float Text::PreferredHeight() const {
    return block_.PreferredHeight(LocalRect().width);
}

const TextLayoutResult& Text::Layout() const {
    return block_.LayoutFor(LocalRect().width);
}

Rect Text::TextBounds() const {
    return block_.TextBounds(LocalRect());
}

std::string Text::LinkAtLocalPoint(Vec2 local) const {
    return block_.LinkAt(LocalRect(), local);
}

std::string Text::LinkAtScreenPoint(Vec2 screenPoint) const {
    const Canvas* canvas = GetCanvas();
    const RectTransform* rect = GetRectTransform();
    if (!canvas || !rect) return {};
    auto local = rect->CanvasToLocal(canvas->RootCanvas()->ScreenToCanvas(screenPoint));
    return local ? LinkAtLocalPoint(*local) : std::string{};
}

void Text::Draw(Painter& painter) const {
    const Transform* transform = GetTransform();
    if (!transform) return;
    float alpha = 1.0f;
    // A fade amount of 0.25 draws at alpha 0.75; the block multiplies this by the text colour's
    // own alpha.
    if (const Material* material = GetMaterial())
        alpha = 1.0f - std::clamp(material->FadeAmount(), 0.0f, 1.0f);
    block_.Draw(painter, transform->LocalToWorld(), LocalRect(), alpha);
}

} // namespace engine
