/*
 * Names the pool that ParticleDestroySelf::ReturnToPool gives an object back to.
 */
#pragma once
#include <cstdint>

namespace seatwise {

enum class PoolType : std::int32_t { Pool_OBJ = 0, Pool_Effect = 1, Pool_Sound = 2 };

} // namespace seatwise
