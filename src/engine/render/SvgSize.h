#pragma once
// The size an SVG document declares for itself, read from its root element
// without rasterising it: `width` and `height` in plain numbers or px, or the
// `viewBox` when neither is given. Nothing when the document states its size
// otherwise (other units, percentages, one side only): the caller then asks
// the rasteriser.
#include "engine/core/Vec2.h"

#include <optional>
#include <string_view>

namespace engine {

std::optional<Vec2> SvgDeclaredSize(std::string_view document);

} // namespace engine
