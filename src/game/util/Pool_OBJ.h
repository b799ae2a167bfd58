#pragma once
// The pool of interface objects: flying currency icons ("CurrencyIcon"),
// floating tips ("UITip") and tentacles ("Tentacl_UV").
#include "engine/core/Cloneable.h"
#include "engine/core/Vec3.h"
#include "game/util/PoolFront.h"
#include <deque>

namespace seatwise {

class Tip;

class Pool_OBJ : public engine::Cloneable<Pool_OBJ, PoolFront<Pool_OBJ>> {
public:
    static constexpr const char* kTypeName = "Pool_OBJ";
    Pool_OBJ() = default;

    static engine::GameObject* GetResources(const std::string& name, engine::GameObject* parent) {
        return Spawn(name, parent);
    }
    static engine::GameObject* GetResources(const std::string& name, float scale) {
        return SpawnScaled(name, nullptr, scale);
    }
    // A "UITip" under the panel root, as its Tip.
    static Tip* GetUITip();
    // A "UITip" with `text`, scaled, placed over the world point.
    static engine::GameObject* ShowTip(const std::string& text, engine::Vec3 worldPoint, float scale);
    // The oldest idle tentacle (a new one when none is idle).
    static engine::GameObject* GetTentacle();
    // Parks the tentacle far off screen for reuse; tentacles never go back to the pool.
    static void RemoveTentacle(engine::GameObject* tentacle);

    static inline std::deque<engine::Ref<engine::GameObject>> TentacleQueue;

protected:
    void OnDestroy() override;
};

} // namespace seatwise
