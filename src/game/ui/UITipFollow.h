#pragma once
// Keeps an interface object over a world point or a world object (plus an
// offset), placed after every frame's updates.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace seatwise {

class UITipFollow : public engine::Cloneable<UITipFollow> {
public:
    static constexpr const char* kTypeName = "UITipFollow";
    UITipFollow() = default;

    void Init(engine::Vec3 worldPoint);
    void Init(engine::GameObject* target, engine::Vec3 offset);
    void UpdateOffset(engine::Vec3 offset);

    engine::Vec3 TargetPos;
    engine::Vec3 Offset;

protected:
    void LateUpdate() override { Place(); }

private:
    void Place();
    engine::Ref<engine::GameObject> target_;
};

} // namespace seatwise
