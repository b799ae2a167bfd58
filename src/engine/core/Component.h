#pragma once
// Base of everything attached to a GameObject. The object owns its
// components; a component knows its object until it is destroyed. Every
// concrete component must be copyable for Instantiate: derive through
// engine::Cloneable<Derived, Base> (copies the fields with the copy
// constructor) or override Clone yourself.
#include <memory>

namespace engine {

class GameObject;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // The owning object; null once this component is destroyed.
    GameObject* GetGameObject() const { return owner_; }
    // The owner's transform; null once destroyed.
    Transform* GetTransform() const;
    bool IsDestroyed() const { return destroyed_; }
    // Destroy was called on it or on its object (or an ancestor); it goes at the end of the frame.
    bool IsDestroyPending() const;

    // Another component on the same object (first one of type T), or null.
    template <typename T> T* GetComponent() const;

    // A detached copy with the same field values, for Instantiate. Must not copy the identity
    // (owner, lifecycle state): the protected copy constructor of Component already takes care.
    virtual std::shared_ptr<Component> Clone() const = 0;

protected:
    Component() = default;
    // Copies nothing of the identity: a clone starts unattached and not yet created.
    Component(const Component&) : std::enable_shared_from_this<Component>() {}

private:
    friend class Lifecycle;
    GameObject* owner_ = nullptr;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

} // namespace engine

// The template members need GameObject; including it here lets users include either header.
#include "engine/core/GameObject.h"
