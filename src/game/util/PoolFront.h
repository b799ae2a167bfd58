#pragma once
// The shared shape of the pool front-ends (Pool_OBJ, Pool_Effect, Pool_Sound,
// VFX): static access to the pool on the front-end's object, which the boot
// scene creates from "Pool/<Name>". Once that object is destroyed, requests
// get nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "game/util/SpawnPool.h"
#include <string>

namespace seatwise {

template <typename Derived> class PoolFront : public engine::Behaviour {
public:
    static inline engine::Ref<SpawnPool> pool;
    static inline engine::Ref<engine::GameObject> Tra;
    static inline bool IsDestroy = false;

    // Spawns `name` under `parent` (the pool when null); nothing once the pool is gone.
    static engine::GameObject* Spawn(const std::string& name, engine::GameObject* parent) {
        if (IsDestroy) return nullptr;
        SpawnPool* p = pool.Get();
        if (!p) {
            engine::LogError("{}: no pool object (the boot scene creates it)", Derived::kTypeName);
            return nullptr;
        }
        return p->Spawn(name, parent);
    }
    static engine::GameObject* SpawnScaled(const std::string& name, engine::GameObject* parent, float scale) {
        engine::GameObject* object = Spawn(name, parent);
        if (object) object->GetTransform().SetLocalScale({scale, scale, scale});
        return object;
    }
    // Gives the object back to the pool, parked under the pool object.
    static void RemoveResources(engine::GameObject* object) {
        if (SpawnPool* p = pool.Get()) p->Despawn(object);
    }

protected:
    PoolFront() = default;
    PoolFront(const PoolFront& other) : engine::Behaviour(other) {}
    void Awake() override {
        pool = engine::Ref<SpawnPool>(GetComponent<SpawnPool>());
        Tra = engine::Ref<engine::GameObject>(GetGameObject());
        IsDestroy = false;
        if (pool.IsNull()) engine::LogError("{} has no SpawnPool on its object", Derived::kTypeName);
    }
    void OnDestroy() override {
        IsDestroy = true;
        pool.Reset();
        Tra.Reset();
    }
};

} // namespace seatwise
