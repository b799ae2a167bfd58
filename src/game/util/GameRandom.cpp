/*
 * Holds one generator, built on the first Get; Seed resets that same one.
 */
#include "game/util/GameRandom.h"

namespace seatwise {

engine::Random& GameRandom::Get() {
    static engine::Random random;
    return random;
}

void GameRandom::Seed(std::uint64_t seed) {
    Get().Seed(seed);
}

} // namespace seatwise
