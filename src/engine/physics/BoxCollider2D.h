#pragma once
// A box in the view plane for 2D queries: `size` and `offset` in the object's
// local units, placed in the world by the object's Transform (rotation and
// scale count). Its layer is the object's layer. Only enabled colliders on
// active objects are found by Physics2D; seats switch theirs off when taken.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"

#include <array>

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D> {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other);

    Vec2 Size() const { return size_; }
    // Negative sizes are refused with a warning (a box has no inside-out form).
    void SetSize(Vec2 size);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    int Layer() const;

    // The box corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> WorldCorners() const;
    // Registered with Physics2D: enabled on an active object.
    bool IsQueryable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vec2 size_{1, 1};
    Vec2 offset_{0, 0};
};

} // namespace engine
