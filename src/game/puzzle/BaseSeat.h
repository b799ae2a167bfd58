#pragma once
// Base of every seat object: who sits here and the seat's box collider, the
// target of the seat query under a dragged icon. A taken seat switches its
// collider off so the query can no longer find it.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <memory>

namespace engine {
class BoxCollider2D;
}

namespace seatwise {

class BasePerson;

class BaseSeat : public engine::Behaviour {
public:
    virtual void Init() {}
    // Stores the person; the collider is on exactly when the seat is free.
    virtual void SetPerson(const std::shared_ptr<BasePerson>& person);
    virtual void ShowSelect() {}
    virtual void HideSelect() {}

    // Who sits here; null while free.
    std::shared_ptr<BasePerson> Person() const { return person_.lock(); }
    engine::BoxCollider2D* Collider() const;
    // The seat object's world position.
    engine::Vec3 Pos() const;

protected:
    BaseSeat() = default;
    BaseSeat(const BaseSeat& other) : engine::Behaviour(other) {}
    // Finds the collider on the seat object itself.
    void Awake() override;

private:
    // The controller owns the persons; a seat only points at its sitter.
    std::weak_ptr<BasePerson> person_;
    engine::Ref<engine::BoxCollider2D> collider_;
};

} // namespace seatwise
