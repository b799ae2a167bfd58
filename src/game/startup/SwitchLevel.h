#pragma once
// For test scenes: sets the debug level override and restarts from the boot scene.
#include "engine/core/Cloneable.h"

namespace seatwise {

class SwitchLevel : public engine::Cloneable<SwitchLevel> {
public:
    static constexpr const char* kTypeName = "SwitchLevel";
    SwitchLevel() = default;
    int SelectLv = 1;

protected:
    void Start() override;
};

} // namespace seatwise
