/*
 * Generate draws the corner points of a shake and At follows straight lines through them, starting
 * and ending at zero. Until Generate has run there are no points, and At gives a zero offset.
 */
#include "engine/tween/ShakePath.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ShakePath::ShakePath(int vibrato, float randomness, bool fadeOut, bool planar)
    : count_(std::clamp(vibrato, 1, 10000)),
      randomness_(std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f), fadeOut_(fadeOut),
      planar_(planar) {}

void ShakePath::Generate(Random& random) {
    points_.clear();
    points_.reserve(static_cast<std::size_t>(count_));
    // A planar shake starts in any direction; a one-axis shake starts near the positive side so its
    // first point has weight on x.
    float degrees = planar_ ? random.Range(0.0f, 360.0f) : random.Range(-randomness_, randomness_);
    for (int i = 0; i < count_; ++i) {
        if (i > 0) degrees += 180.0f + random.Range(-randomness_, randomness_);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // With 4 points and fade-out, the sizes are 1, 0.75, 0.5 and 0.25.
        const float size = fadeOut_ ? static_cast<float>(count_ - i) / static_cast<float>(count_) : 1.0f;
        points_.push_back(Vec2{std::cos(radians), std::sin(radians)} * size);
    }
}

Vec2 ShakePath::At(float t) const {
    if (!(t > 0.0f) || t >= 1.0f || points_.empty()) return {};
    // The way out and the way back add one segment: 4 points make 5, so t = 0.5 gives 2.5, halfway
    // from the second point to the third.
    const int segments = static_cast<int>(points_.size()) + 1;
    const float along = t * static_cast<float>(segments);
    // The multiplication can round up to the segment count when t is just below 1.
    const int index = std::min(static_cast<int>(along), segments - 1);
    const float within = along - static_cast<float>(index);
    const Vec2 from = index == 0 ? Vec2{} : points_[static_cast<std::size_t>(index - 1)];
    const Vec2 to = index == segments - 1 ? Vec2{} : points_[static_cast<std::size_t>(index)];
    return from + (to - from) * within;
}

} // namespace engine
