/*
 * Passes a tap on to a stored target if a raycast at the tap's position finds that target or
 * something inside it, then runs the stored callback. Without a target or an event system the tap
 * is dropped.
 */
#include "game/tutorial/EventPermeate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"

namespace seatwise {
void EventPermeate::SetTarget(engine::GameObject* object, std::function<void()> callback) {
    target = object;
    ClickCB = std::move(callback);
}

void EventPermeate::OnPointerClick(engine::PointerEventData& data) {
    engine::GameObject* goal = target.Get();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!goal || !events) return;
    bool hit = false;
    for (const engine::RaycastResult& r : events->RaycastAll(data.position))
        hit = hit || (r.gameObject != GetGameObject() && r.gameObject &&
                      (r.gameObject == goal || r.gameObject->IsChildOf(*goal)));
    if (!hit) return;
    engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(
        goal, data,
        [](engine::IPointerClickHandler& h, engine::PointerEventData& d) { h.OnPointerClick(d); });
    // Moved out and cleared before the call, so a callback that stores a new one through SetTarget
    // does not have it wiped.
    std::function<void()> callback = std::move(ClickCB);
    ClickCB = nullptr;
    if (callback) callback();
}

} // namespace seatwise
