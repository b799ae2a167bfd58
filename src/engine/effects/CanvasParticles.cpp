#include "engine/effects/CanvasParticles.h"

#include "engine/core/Affine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"

namespace engine {

CanvasParticles::CanvasParticles() {
    SetRaycastTarget(false);
}

void CanvasParticles::Draw(Painter& painter) const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    // Particles are kept in the space the object's transform maps into: canvas space here.
    if (system && system->IsActiveAndEnabled()) system->DrawParticles(painter, Affine{}, GetColor());
}

} // namespace engine
