#pragma once
// A bar of two sprites in the world: the value sprite sized 1.4 × value wide
// and, with HasSlow, a trailing sprite that shrinks to the value in 0.15 s.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class SpriteRenderer;
}

namespace seatwise {

class ProgressUI_3D : public engine::Cloneable<ProgressUI_3D> {
public:
    static constexpr const char* kTypeName = "ProgressUI_3D";
    ProgressUI_3D() = default;
    ProgressUI_3D(const ProgressUI_3D& other)
        : engine::Cloneable<ProgressUI_3D>(other), HasSlow(other.HasSlow) {}

    bool HasSlow = false;
    engine::Vec2 InitSize{1.4f, 0.25f};
    float Speed = 1;
    float CurrentValue = 1;
    float SlowValue = 1;

    void RefreshValue(float value, bool isFast);
    engine::SpriteRenderer* Value() const;
    engine::SpriteRenderer* SlowSprite() const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec2 SizeFor(float v) const { return {InitSize.x * v, InitSize.y}; }
    engine::Ref<engine::SpriteRenderer> value_;
    engine::Ref<engine::SpriteRenderer> slow_;
};

} // namespace seatwise
