#pragma once
// Shows one object through the rig's second camera: the object moves to the
// layer "Show" and the camera sits in front of it; Hide puts everything back.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace seatwise {

class ShowCamera : public engine::Cloneable<ShowCamera> {
public:
    void Show(engine::GameObject& target, engine::Vec3 offset);
    void Hide();

private:
    // The object shown and the layer it goes back to.
    engine::Ref<engine::GameObject> target_;
    int oldLayer_ = 0;
};

} // namespace seatwise
