#pragma once
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace seatwise {

// Follows a target at an offset, every frame while it has one.
class FollowEffect : public engine::Cloneable<FollowEffect> {
public:
    static constexpr const char* kTypeName = "FollowEffect";
    FollowEffect() = default;
    void SetTarget(engine::GameObject* target, engine::Vec3 offset);
    engine::Vec3 Offset;

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> target_;
};

} // namespace seatwise
