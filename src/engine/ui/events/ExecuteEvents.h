#pragma once
// Sends an event to the handlers of one object, or to the nearest object up
// the tree that has one. Only components that are active and enabled count.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(target, data,
//       [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

namespace engine {

namespace ExecuteEvents {

// Whether a component may receive events now.
bool CanReceive(const Component& component);

template <typename Handler> bool HasHandler(const GameObject& object) {
    for (Handler* h : object.GetComponents<Handler>()) {
        if (auto* c = dynamic_cast<Component*>(h); c && CanReceive(*c)) return true;
    }
    return false;
}

// Calls `fn` on every receiving handler of `object`; true if there was one.
template <typename Handler, typename Data, typename Fn>
bool Execute(GameObject* object, Data& data, Fn&& fn) {
    if (!object) return false;
    // Keep the components alive through the calls (a handler may destroy its own object at once).
    std::vector<std::shared_ptr<Component>> keep;
    std::vector<Handler*> handlers;
    for (Handler* h : object->GetComponents<Handler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !CanReceive(*c)) continue;
        keep.push_back(c->shared_from_this());
        handlers.push_back(h);
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (CanReceive(*keep[i])) fn(*handlers[i], data);
    }
    return !handlers.empty();
}

// The object itself or its nearest ancestor with a receiving handler, or null.
template <typename Handler> GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent()) {
        if (HasHandler<Handler>(*o)) return o;
    }
    return nullptr;
}

// Executes on the nearest object with a handler (bubbling); returns the object that handled it, or null.
template <typename Handler, typename Data, typename Fn>
GameObject* ExecuteHierarchy(GameObject* object, Data& data, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, data, fn);
    return target;
}

} // namespace ExecuteEvents

} // namespace engine
