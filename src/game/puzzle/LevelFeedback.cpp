#include "game/puzzle/LevelFeedback.h"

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
    Sfx(prefix + std::to_string(GameRandom::Get().Range(1, count + 1)));
}

void LevelFeedback::Effect(const std::string& name, engine::Vec3 world) {
    engine::LogDebug("effect {}", name);
    // Without the pool (a level opened outside the boot flow) there is nothing to show.
    if (!Pool_Effect::pool.Get()) return;
    if (engine::GameObject* effect = Pool_Effect::GetResources(name, 1.0f)) effect->GetTransform().SetPosition(world);
}

void LevelFeedback::Taptic(TapticType type) {
    SDKManager::TriggerTaptic(type);
}

} // namespace seatwise
