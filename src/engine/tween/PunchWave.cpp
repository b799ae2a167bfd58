#include "engine/tween/PunchWave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PunchWave::At(float t, int vibrato, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const int halfSwings = vibrato > 0 ? 2 * std::min(vibrato, 10000) : 1;
    const float swing = t * static_cast<float>(halfSwings);
    const int index = std::min(static_cast<int>(swing), halfSwings - 1);
    const float within = swing - static_cast<float>(index);
    // Each half swing is smaller than the last and is zero where it meets the next one.
    const float amplitude = static_cast<float>(halfSwings - index) / static_cast<float>(halfSwings);
    const float side = index % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return side * amplitude * std::sin(std::numbers::pi_v<float> * within);
}

} // namespace engine
