#pragma once
// Draws the ParticleSystem on its own object as a graphic of the canvas it is
// in, at its place in the hierarchy: an effect on a panel shows with the panel
// (above what comes before it, below what comes after). The system then lives
// in canvas space: its position, sizes, speeds and gravity are canvas units,
// and it is not drawn in the world. The graphic's colour tints every particle
// (a panel fading out takes its effect along); it is no raycast target.
#include "engine/ui/Graphic.h"

namespace engine {

class CanvasParticles : public Cloneable<CanvasParticles, Graphic> {
public:
    CanvasParticles();

    void Draw(Painter& painter) const override;
};

} // namespace engine
