#pragma once
// The pool of sound emitters: "SFX_Once" (returns itself after its time),
// "SFX_Single" and "SFX_Loop". Its object survives scene loads.
#include "engine/core/Cloneable.h"
#include "game/util/PoolFront.h"

namespace seatwise {

class Pool_Sound : public engine::Cloneable<Pool_Sound, PoolFront<Pool_Sound>> {
public:
    static constexpr const char* kTypeName = "Pool_Sound";
    Pool_Sound() = default;

    static engine::GameObject* GetResources(const std::string& name) { return Spawn(name, nullptr); }
    // Spawns even after the pool was flagged destroyed (as long as its object still exists).
    static engine::GameObject* ShowSound(const std::string& name);
    // Clears the emitter's clip, then parks it.
    static void RemoveResources(engine::GameObject* object);

protected:
    void Awake() override;
};

} // namespace seatwise
