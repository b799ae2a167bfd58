#pragma once
// When first activated: waits 0.5 s, loads the scene named in
// GameSupport::SceneName and fades the black mask out over 0.5 s.
#include "engine/core/Cloneable.h"
#include "engine/core/Routine.h"

namespace seatwise {

class LoadScene : public engine::Cloneable<LoadScene> {
public:
    static constexpr const char* kTypeName = "LoadScene";
    LoadScene() = default;

protected:
    void Start() override;

private:
    engine::Routine LoadLater();
};

} // namespace seatwise
