/*
 * Adds to the shared front-end an object that is kept across scene loads and emitters that lose
 * their clip on return.
 */
#include "game/util/Pool_Sound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"

namespace seatwise {

void Pool_Sound::Awake() {
    PoolFront<Pool_Sound>::Awake();
    engine::GameObject* self = GetGameObject();
    // Only an object without a parent is moved; one placed under another object stays in that
    // object's scene.
    if (engine::App* app = engine::App::Current(); app && !self->Parent())
        app->Scenes().DontDestroyOnLoad(self);
}

engine::GameObject* Pool_Sound::ShowSound(const std::string& name) {
    // Asks the pool directly instead of going through Spawn, so a missing pool gives null with no
    // error logged.
    SpawnPool* p = pool.Get();
    return p ? p->Spawn(name, nullptr) : nullptr;
}

void Pool_Sound::RemoveResources(engine::GameObject* object) {
    if (!object) return;
    if (auto* source = object->GetComponent<engine::AudioSource>()) source->SetClip(nullptr);
    PoolFront<Pool_Sound>::RemoveResources(object);
}

} // namespace seatwise
