#include "game/puzzle/LevelFeedback.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "game/audio/AudioControl.h"
#include "game/sdk/SDKManager.h"
#include "game/util/GameRandom.h"
#include "game/util/Pool_Effect.h"

namespace seatwise {

void LevelFeedback::Sfx(const std::string& name) {
    engine::LogDebug("sfx {}", name);
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(name, 0, 1, 1);
}

void LevelFeedback::SfxRandom(const std::string& prefix, int count) {
    // Range leaves out its upper bound, hence count + 1: prefix "a" with count 3 gives a1, a2 or
    // a3.
    Sfx(prefix + std::to_string(GameRandom::Get().Range(1, count + 1)));
}

void LevelFeedback::Effect(const std::string& name, engine::Vec3 world) {
    engine::LogDebug("effect {}", name);
    // Without the pool (a level opened outside the boot flow) there is nothing to show.
    if (!Pool_Effect::pool.Get()) return;
    engine::GameObject* effect = Pool_Effect::GetResources(name, 1.0f);
    if (!effect) return;
    effect->GetTransform().SetPosition(world);
    // The pool plays an effect as it hands it out, where it was parked; particles stay where they were
    // emitted, so the burst starts again here, on the seat.
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
}

void LevelFeedback::Taptic(TapticType type) {
    SDKManager::TriggerTaptic(type);
}

} // namespace seatwise
