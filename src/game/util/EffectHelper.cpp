/*
 * Stops the object's particle system before playing it; without such a component nothing happens.
 */
#include "game/util/EffectHelper.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"

namespace seatwise {

void EffectHelper::Play() {
    if (auto* particle = GetComponent<engine::ParticleSystem>()) {
        particle->Stop();
        particle->Play();
    }
}

} // namespace seatwise
