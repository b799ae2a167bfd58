/*
 * Builds a fade whose callbacks go through a Ref: once the graphic is gone, reads give a clear
 * colour and writes do nothing.
 */
#include "engine/tween/GraphicTweens.h"

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

Tween GraphicTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Ref<Graphic> ref(&graphic);
    return Tween::Fade(
        &graphic, [ref] { return ref.Get() ? ref.Get()->GetColor() : Color::Clear(); },
        [ref](Color c) {
            if (Graphic* g = ref.Get()) g->SetColor(c);
        },
        alpha, duration);
}

} // namespace engine
