#pragma once
// The pool of particle effects ("Wrong_01", "Correct_01", "Correct_02" …);
// each effect returns itself through its ParticleDestroySelf.
#include "engine/core/Cloneable.h"
#include "game/util/PoolFront.h"

namespace seatwise {

class Pool_Effect : public engine::Cloneable<Pool_Effect, PoolFront<Pool_Effect>> {
public:
    static constexpr const char* kTypeName = "Pool_Effect";
    Pool_Effect() = default;

    static engine::GameObject* GetResources(const std::string& name, engine::GameObject* parent,
                                            float scale) {
        return SpawnScaled(name, parent, scale);
    }
    static engine::GameObject* GetResources(const std::string& name, float scale) {
        return SpawnScaled(name, nullptr, scale);
    }
};

} // namespace seatwise
