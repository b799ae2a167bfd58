#pragma once
// The sounds, pooled effects and haptic taps of the level, in one place so
// each leaves one debug line ("sfx 放对位置", "effect Wrong_01", "haptic
// Medium", from the desktop haptics) that tests and the monkey can follow. Sounds go through
// AudioControl and effects through Pool_Effect when those services exist.
#include "engine/core/Vec3.h"
#include "game/sdk/TapticType.h"

#include <string>

namespace seatwise {

class LevelFeedback {
public:
    static void Sfx(const std::string& name);
    // `prefix` followed by a random whole number in [1, count].
    static void SfxRandom(const std::string& prefix, int count);
    // Spawns the pooled effect at scale 1 at a world position.
    static void Effect(const std::string& name, engine::Vec3 world);
    // Through the facade's haptics, which read the player's vibration setting.
    static void Taptic(TapticType type);
};

} // namespace seatwise
