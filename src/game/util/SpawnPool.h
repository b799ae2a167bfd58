#pragma once
// A named object pool: its inactive children are the registered originals
// (by name); Spawn hands out an idle copy or makes a new one, activated under
// the given parent; Despawn deactivates a copy and parks it under the pool
// again. Copies keep their identity between uses, so a pooled object's Awake
// runs once and its OnEnable on every spawn.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include <map>
#include <string>
#include <vector>

namespace seatwise {

class SpawnPool : public engine::Cloneable<SpawnPool> {
public:
    SpawnPool() = default;
    SpawnPool(const SpawnPool& other)
        : engine::Cloneable<SpawnPool>(other), poolName(other.poolName), persistent(other.persistent) {}

    std::string poolName;
    // The pool object moves to the persistent scene when created (it must outlive the boot scene).
    bool persistent = false;

    bool IsRegistered(const std::string& name) const;
    std::vector<std::string> RegisteredNames() const;
    // An active copy of `name` under `parent` (the pool object when null); null (logged) for an
    // unregistered name.
    engine::GameObject* Spawn(const std::string& name, engine::GameObject* parent = nullptr);
    // Parks a copy this pool made; anything else is refused with a warning.
    void Despawn(engine::GameObject* object);
    bool IsSpawned(const engine::GameObject* object) const;
    std::size_t IdleCount(const std::string& name) const;
    std::size_t SpawnedCount() const;

protected:
    void Awake() override;

private:
    struct Copy {
        std::string name;
        engine::Ref<engine::GameObject> object;
        bool spawned = false;
    };
    std::map<std::string, engine::Ref<engine::GameObject>> originals_;
    std::vector<Copy> copies_;
};

} // namespace seatwise
