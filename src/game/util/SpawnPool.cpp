/*
 * Keeps the registered originals by name and a list of copies, each marked spawned or idle. Awake
 * fills the originals from the children; Spawn reuses an idle copy of the name or clones the
 * original, and Despawn marks the copy idle and parks it. A copy stays in the list between uses,
 * and entries whose object was destroyed are dropped at the next Spawn.
 */
#include "game/util/SpawnPool.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include <algorithm>

namespace seatwise {

void SpawnPool::Awake() {
    engine::GameObject* self = GetGameObject();
    // Only the children present at this moment become originals; copies parked here later are
    // tracked in copies_ instead.
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        engine::GameObject* child = self->GetChild(i);
        child->SetActive(false);
        // When two children share a name, the later one replaces the earlier, though both are
        // deactivated.
        originals_[child->Name()] = engine::Ref<engine::GameObject>(child);
    }
    if (persistent && !self->Parent()) {
        if (engine::App* app = engine::App::Current()) app->Scenes().DontDestroyOnLoad(self);
    }
}

bool SpawnPool::IsRegistered(const std::string& name) const {
    auto it = originals_.find(name);
    // The entry outlives its object, so the reference is checked as well as the name.
    return it != originals_.end() && it->second.Get();
}

std::vector<std::string> SpawnPool::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, original] : originals_)
        names.push_back(name);
    return names;
}

engine::GameObject* SpawnPool::Spawn(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* self = GetGameObject();
    if (!self) return nullptr;
    if (!parent) parent = self;
    // With dead entries gone, the loop below can use a copy's object without a null check.
    std::erase_if(copies_, [](const Copy& c) { return c.object.IsNull(); });
    for (Copy& copy : copies_) {
        if (copy.spawned || copy.name != name) continue;
        engine::GameObject* object = copy.object.Get();
        // Marked before activation, so a Spawn made while the object is being enabled cannot be
        // given the same copy.
        copy.spawned = true;
        object->SetParent(parent, false);
        object->SetActive(true);
        return object;
    }
    auto it = originals_.find(name);
    engine::GameObject* original = it == originals_.end() ? nullptr : it->second.Get();
    if (!original) {
        engine::LogError("pool {}: \"{}\" is not registered", poolName, name);
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*original, parent);
    if (!object) return nullptr;
    // Listed as spawned before activation, so code that runs on enabling can already find the copy
    // through IsSpawned or give it back.
    copies_.push_back(Copy{name, engine::Ref<engine::GameObject>(object), true});
    object->SetActive(true);
    return object;
}

void SpawnPool::Despawn(engine::GameObject* object) {
    // A null must not reach the search: the reference of a destroyed copy also yields null and
    // would match it.
    if (!object) return;
    auto it =
        std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.object.Get() == object; });
    if (it == copies_.end()) {
        engine::LogWarning("pool {}: \"{}\" was not spawned here", poolName, object->Name());
        return;
    }
    // A second return of the same copy is ignored without a warning, for example when a timer
    // fires after the object was given back by hand.
    if (!it->spawned) return;
    it->spawned = false;
    object->SetActive(false);
    // An object already waiting to be destroyed is not moved; its entry goes once the reference
    // turns null.
    if (engine::GameObject* self = GetGameObject(); self && !object->IsDestroyPending())
        object->SetParent(self, false);
}

bool SpawnPool::IsSpawned(const engine::GameObject* object) const {
    return std::any_of(copies_.begin(), copies_.end(),
                       [&](const Copy& c) { return c.spawned && c.object.Get() == object; });
}

std::size_t SpawnPool::IdleCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(copies_.begin(), copies_.end(), [&](const Copy& c) {
        // Destroyed copies stay listed until the next Spawn, so the reference is checked to leave
        // them out of the count.
        return !c.spawned && c.name == name && c.object.Get();
    }));
}

std::size_t SpawnPool::SpawnedCount() const {
    return static_cast<std::size_t>(std::count_if(copies_.begin(), copies_.end(),
                                                  [](const Copy& c) { return c.spawned && c.object.Get(); }));
}

} // namespace seatwise
