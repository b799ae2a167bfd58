#pragma once
// The size an SVG document declares for itself, read from its root element
// without rasterising it: `width` and `height` in plain numbers, px or an
// absolute unit (pt, pc, mm, cm, in at 96 pixels to the inch, as the rasteriser
// converts them), or the `viewBox` when neither is given. Nothing when the
// document states no size it can be drawn at (relative units, one side only,
// no size at all): such a document is not drawn.
#include "engine/core/Vec2.h"

#include <optional>
#include <string_view>

namespace engine {

std::optional<Vec2> SvgDeclaredSize(std::string_view document);

} // namespace engine
