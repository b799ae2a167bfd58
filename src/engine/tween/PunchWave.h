#pragma once
// The swing of a punch: a push towards the punch direction that swings back
// and settles. `vibrato` full swings (out, then back past the start) share
// the duration, each one smaller than the one before; `elasticity` in [0, 1]
// is how far the swings go past the start (0: they stop at the start).
// vibrato 0 is a single push out and back. The first push reaches the full
// strength; the result stays in [-1, 1] and is 0 at t = 0 and t = 1.
namespace engine {

class PunchWave {
public:
    // Fraction of the punch strength at progress t in [0, 1].
    static float At(float t, int vibrato, float elasticity);
};

} // namespace engine
