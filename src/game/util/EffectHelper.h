#pragma once
// Restarts the object's particle effect (Play). Pooled effects also play again
// each time they are spawned (PlayOnEnable), as a fresh effect would.
#include "engine/core/Cloneable.h"

namespace seatwise {

class EffectHelper : public engine::Cloneable<EffectHelper> {
public:
    static constexpr const char* kTypeName = "EffectHelper";
    EffectHelper() = default;
    bool PlayOnEnable = true;

    void Play();
    void PlayUI() {}
    void PlayNewUI() {}

protected:
    void OnEnable() override {
        if (PlayOnEnable) Play();
    }
};

} // namespace seatwise
