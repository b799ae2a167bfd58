#pragma once
// Breaks an object apart: it leaves its parent, the effect "018_crash02"
// bursts one unit above it, each child flies off from the centre (force 200
// within radius 5, under gravity), shrinks away from 2.5 s, and the object is
// gone after 3 s. The engine has no rigid bodies, so the pieces fly on simple
// ballistic paths of their own.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec3.h"
#include <vector>

namespace seatwise {

class Fragment : public engine::Cloneable<Fragment> {
public:
    static constexpr const char* kTypeName = "Fragment";
    static constexpr float kForce = 200.0f;
    static constexpr float kRadius = 5.0f;
    static constexpr float kMass = 100.0f; // force 200 on a 100-unit piece: 2 units per second
    static constexpr float kGravity = -9.81f;
    Fragment() = default;

    void Explosion();

protected:
    void Update() override;

private:
    struct Piece {
        engine::Ref<engine::GameObject> object;
        engine::Vec3 velocity;
    };
    engine::Routine Finish();
    std::vector<Piece> pieces_;
};

} // namespace seatwise
