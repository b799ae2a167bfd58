#pragma once
// Returns its pooled object to its pool `Time` seconds after each activation
// (scaled time). RefreshTime restarts the count with a new time.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/util/PoolType.h"

namespace engine {
class ParticleSystem;
}

namespace seatwise {

class ParticleDestroySelf : public engine::Cloneable<ParticleDestroySelf> {
public:
    static constexpr const char* kTypeName = "ParticleDestroySelf";
    ParticleDestroySelf() = default;
    ParticleDestroySelf(const ParticleDestroySelf& other)
        : engine::Cloneable<ParticleDestroySelf>(other), poolType(other.poolType), Time(other.Time) {}

    PoolType poolType = PoolType::Pool_Effect;
    float Time = 2.0f;

    void RefreshTime(float seconds);
    engine::ParticleSystem* Particle() const;
    // Gives an object back to the pool of that type.
    static void ReturnToPool(PoolType type, engine::GameObject* object);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ReturnLater(float seconds);
    engine::Ref<engine::ParticleSystem> particle_;
    engine::RoutineHandle routine_;
};

} // namespace seatwise
