/*
 * Ties a seat's occupancy to its box collider, so SetPerson alone takes it out of the drop query
 * or, with null, puts it back.
 */
#include "game/puzzle/BaseSeat.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"

namespace seatwise {

void BaseSeat::Awake() {
    collider_ = GetComponent<engine::BoxCollider2D>();
    // Without a collider the seat can still store a person; SetPerson then just skips the switch.
    if (!collider_)
        engine::LogError("seat \"{}\" has no BoxCollider2D: it can never be hit", GetGameObject()->Name());
}

void BaseSeat::SetPerson(const std::shared_ptr<BasePerson>& person) {
    person_ = person;
    if (auto* collider = collider_.Get()) collider->SetEnabled(person == nullptr);
}

engine::Vec3 BaseSeat::Pos() const {
    const engine::Transform* t = GetTransform();
    return t ? t->Position() : engine::Vec3{};
}

engine::BoxCollider2D* BaseSeat::Collider() const {
    return collider_.Get();
}

} // namespace seatwise
