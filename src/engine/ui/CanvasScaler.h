#pragma once
// Scales a root canvas with the screen: canvas units are the pixels of a
// reference resolution (1080 x 2340), and the scale factor blends matching the
// width (match 0) and the height (match 1) in log space. The game matches the
// height: the canvas is always 2340 units tall and as wide as the aspect gives.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"

namespace engine {

class CanvasScaler : public Cloneable<CanvasScaler, Component> {
public:
    CanvasScaler() = default;

    Vec2 ReferenceResolution() const { return reference_; }
    // Both sides must be positive; refused otherwise.
    void SetReferenceResolution(Vec2 reference);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    // The scale factor for a screen of `pixels`.
    float ScaleFor(Vec2 pixels) const;

private:
    Vec2 reference_{1080, 2340};
    float match_ = 1.0f;
};

} // namespace engine
