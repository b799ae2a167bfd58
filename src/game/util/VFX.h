#pragma once
// A fourth pool front-end of the same shape as the others, over its own pool
// object, with its own tip and tentacle helpers.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec3.h"
#include "game/util/PoolFront.h"

namespace seatwise {

class VFX : public engine::Cloneable<VFX, PoolFront<VFX>> {
public:
    static constexpr const char* kTypeName = "VFX";
    VFX() = default;

    static engine::GameObject* GetResources(const std::string& name, engine::GameObject* parent = nullptr) {
        return Spawn(name, parent);
    }
    // A "Tentacl_UV" under `parent`.
    static engine::GameObject* GetTentacle(engine::GameObject* parent) { return Spawn("Tentacl_UV", parent); }
    // A "UITip" over the world point with `text` in its "Tip/Text".
    static engine::GameObject* ShowTip(const std::string& text, engine::Vec3 worldPoint);
};

} // namespace seatwise
