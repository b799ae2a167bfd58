/*
 * Turns a screen size into a scale factor by blending its width and height ratios to the reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vec2 reference) {
    if (!(reference.x > 0 && reference.y > 0)) {
        LogWarning("reference resolution {}x{} refused (both sides must be positive)", reference.x,
                   reference.y);
        return;
    }
    reference_ = reference;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // std::clamp would let NaN through, so non-finite input falls back to matching the height.
    match_ = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 1.0f;
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    if (!(pixels.x > 0 && pixels.y > 0)) return 1.0f;
    const float w = std::log2(pixels.x / reference_.x);
    const float h = std::log2(pixels.y / reference_.y);
    // For 2160 x 2340 pixels and a 1080 x 2340 reference, w is 1 and h is 0: match 0 gives 2,
    // match 1 gives 1, match 0.5 about 1.41.
    return std::exp2(w + (h - w) * match_);
}

} // namespace engine
