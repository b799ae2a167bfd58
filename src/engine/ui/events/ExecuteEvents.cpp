/*
 * Tells whether a component may get events; Execute asks when collecting handlers and again before
 * each call, since an earlier handler may have changed the answer.
 */
#include "engine/ui/events/ExecuteEvents.h"

namespace engine::ExecuteEvents {

bool CanReceive(const Component& component) {
    if (component.IsDestroyed() || component.IsDestroyPending()) return false;
    if (const auto* b = dynamic_cast<const Behaviour*>(&component)) return b->IsActiveAndEnabled();
    const GameObject* object = component.GetGameObject();
    return object && object->IsActiveInHierarchy();
}

} // namespace engine::ExecuteEvents
