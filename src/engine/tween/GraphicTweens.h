#pragma once
// Tweens of a UI graphic's colour (an image, a text). Each is keyed by the
// graphic's GameObject, so Tweens::Kill on that object reaches it, and ends
// quietly when the graphic is destroyed.
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;

class GraphicTweens {
public:
    // The alpha to `alpha` over `duration` seconds; the other channels stay as they are on each step.
    static Tween Fade(Graphic& graphic, float alpha, float duration);
};

} // namespace engine
