/*
 * Times the return of a pooled object. Each OnEnable starts a ReturnLater routine, which waits and
 * then hands the object to the pool chosen by poolType; RefreshTime replaces that routine with one
 * using the new time.
 */
#include "game/util/ParticleDestroySelf.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "game/util/Pool_Effect.h"
#include "game/util/Pool_OBJ.h"
#include "game/util/Pool_Sound.h"

namespace seatwise {

void ParticleDestroySelf::Awake() {
    engine::GameObject* self = GetGameObject();
    auto* own = self->GetComponent<engine::ParticleSystem>();
    // A particle system on the object itself wins; the children are searched only when it has
    // none.
    particle_ = own ? own : self->GetComponentInChildren<engine::ParticleSystem>(true);
}

engine::ParticleSystem* ParticleDestroySelf::Particle() const {
    return particle_.Get();
}

void ParticleDestroySelf::OnEnable() {
    routine_ = StartRoutine(ReturnLater(Time));
}

void ParticleDestroySelf::RefreshTime(float seconds) {
    Time = seconds;
    // Without this stop the earlier countdown would still run and could return the object before
    // the new time is up.
    StopRoutine(routine_);
    // On an inactive object only Time changes; the next OnEnable starts the count with it.
    if (IsActiveAndEnabled()) routine_ = StartRoutine(ReturnLater(Time));
}

engine::Routine ParticleDestroySelf::ReturnLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ReturnToPool(poolType, GetGameObject());
}

void ParticleDestroySelf::ReturnToPool(PoolType type, engine::GameObject* object) {
    switch (type) {
    case PoolType::Pool_OBJ:
        Pool_OBJ::RemoveResources(object);
        break;
    case PoolType::Pool_Effect:
        Pool_Effect::RemoveResources(object);
        break;
    case PoolType::Pool_Sound:
        Pool_Sound::RemoveResources(object);
        break;
    }
}

} // namespace seatwise
