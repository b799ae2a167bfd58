#pragma once
// An arrow on the screen edge pointing at an off-screen world target: hidden
// while the target is on screen, otherwise placed where the line from the
// screen centre to the target leaves the screen, turned towards the target.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include <string>

namespace engine {
class Image;
}

namespace seatwise {

class UIArrow : public engine::Cloneable<UIArrow> {
public:
    static constexpr const char* kTypeName = "UIArrow";
    UIArrow() = default;

    void SetTarget(engine::GameObject* target, const std::string& sprite);
    void SetTarget(engine::GameObject* target);
    // Where the ray from the centre to `p` (both relative to the centre) crosses the box ±half.
    static engine::Vec2 CalculateIntersectionBetter(engine::Vec2 p, engine::Vec2 half);

    engine::Vec2 TargetScreenPos;
    engine::GameObject* Root() const { return root_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> target_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Image> icon_;
};

} // namespace seatwise
