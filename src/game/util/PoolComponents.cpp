/*
 * Tells the component registry how to build these components from prefab data. Each Register call
 * pairs a reader, which turns the fields into a small struct, with a function that adds the
 * component to an object and copies the struct into it. Types without fields go through
 * RegisterPlain instead.
 */
#include "game/util/PoolComponents.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/util/EffectHelper.h"
#include "game/util/FollowEffect.h"
#include "game/util/FollowTip.h"
#include "game/util/Fragment.h"
#include "game/util/ParticleDestroySelf.h"
#include "game/util/Pool_Effect.h"
#include "game/util/Pool_OBJ.h"
#include "game/util/Pool_Sound.h"
#include "game/util/RegisterPlain.h"
#include "game/util/SpawnPool.h"
#include "game/util/VFX.h"

namespace seatwise {
namespace {

using engine::ComponentRegistry;
using engine::FieldReader;
using engine::GameObject;

// The type name is written out here because SpawnPool declares no kTypeName, which also rules out
// RegisterPlain for it.
void RegisterSpawnPool() {
    struct F {
        std::string name;
        bool persistent;
    };
    ComponentRegistry::Register<F>(
        "SpawnPool",
        [](FieldReader& r) {
            // The pool name is read without a default, while persistent is given one of false.
            return F{r.String("poolName"), r.Bool("persistent", false)};
        },
        [](GameObject& o, const F& f) {
            auto* p = o.AddComponent<SpawnPool>();
            p->poolName = f.name;
            p->persistent = f.persistent;
        });
}

void RegisterParticleDestroySelf() {
    struct F {
        PoolType type;
        float time;
    };
    ComponentRegistry::Register<F>(
        ParticleDestroySelf::kTypeName,
        [](FieldReader& r) {
            // The defaults, Pool_Effect and 2 seconds, repeat the initial values in
            // ParticleDestroySelf; keep both places in step. A new PoolType needs an entry in this
            // table and a case in ReturnToPool.
            F f{r.Enum<PoolType>("poolType",
                                 {{"Pool_OBJ", PoolType::Pool_OBJ},
                                  {"Pool_Effect", PoolType::Pool_Effect},
                                  {"Pool_Sound", PoolType::Pool_Sound}},
                                 PoolType::Pool_Effect),
                r.Float("Time", 2.0f)};
            // Written as a negated comparison so that NaN, which fails every ordering test, is
            // refused along with negative times. A time of 0 is accepted.
            if (!(f.time >= 0)) r.Fail("Time", "must be 0 or more seconds");
            return f;
        },
        [](GameObject& o, const F& f) {
            auto* d = o.AddComponent<ParticleDestroySelf>();
            d->poolType = f.type;
            d->Time = f.time;
        });
}

} // namespace

void RegisterPoolComponents() {
    RegisterSpawnPool();
    RegisterPlain<Pool_OBJ>();
    RegisterPlain<Pool_Effect>();
    RegisterPlain<Pool_Sound>();
    RegisterParticleDestroySelf();
    struct EffectFields {
        bool playOnEnable;
    };
    ComponentRegistry::Register<EffectFields>(
        EffectHelper::kTypeName, [](FieldReader& r) { return EffectFields{r.Bool("PlayOnEnable", true)}; },
        [](GameObject& o, const EffectFields& f) {
            o.AddComponent<EffectHelper>()->PlayOnEnable = f.playOnEnable;
        });
    // No fields are read for these types, so public members such as FollowTip::IsIgnoreX start at
    // their in-class values on a component built from a prefab.
    RegisterPlain<FollowEffect>();
    RegisterPlain<FollowTip>();
    RegisterPlain<Fragment>();
    RegisterPlain<VFX>();
}

} // namespace seatwise
