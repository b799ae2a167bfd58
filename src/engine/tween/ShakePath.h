#pragma once
// The random path of a shake: `vibrato` points around the start, visited in
// turn and then back to the start. Each point lies roughly opposite the last,
// turned by up to `randomness` degrees (0: a straight back-and-forth, 180:
// any direction); with fade-out the points shrink towards the end. Points
// are offsets of length up to 1 in the view plane; a one-axis shake (a
// rotation) uses their x. Draws come from an engine::Random, so a seeded run
// shakes the same way everywhere.
#include "engine/core/Vec2.h"

#include <vector>

namespace engine {

class Random;

class ShakePath {
public:
    ShakePath(int vibrato, float randomness, bool fadeOut, bool planar);

    // Draws a new set of points (at the start of every round).
    void Generate(Random& random);
    // Offset at progress t in [0, 1]; exactly (0, 0) at both ends.
    Vec2 At(float t) const;

private:
    int count_;
    float randomness_;
    bool fadeOut_;
    bool planar_;
    std::vector<Vec2> points_;
};

} // namespace engine
