/*
 * Pos falls back to the zero vector when there is no transform.
 */
#include "game/puzzle/BaseMap.h"

#include "engine/core/Transform.h"

namespace seatwise {

engine::Vec3 BaseMap::Pos() const {
    const engine::Transform* t = GetTransform();
    return t ? t->Position() : engine::Vec3{};
}

} // namespace seatwise
