#pragma once
// The game-wide random source. Every random pick of the game (names, weighted
// picks, card shuffles) draws from this one engine::Random so that a run
// started with --seed replays exactly. The app seeds it once at start-up;
// tests seed it before each case.
#include "engine/platform/Random.h"

#include <cstdint>

namespace seatwise {

class GameRandom {
public:
    // The process instance (created with engine::Random's default seed).
    static engine::Random& Get();
    // Re-seeds the process instance.
    static void Seed(std::uint64_t seed);
};

} // namespace seatwise
