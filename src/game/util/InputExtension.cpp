/*
 * Answers from the first raycast hit alone: if that object's name starts with the filter, the
 * result is false even when other interface objects lie beneath it. A missing input or event
 * system also counts as not over the interface.
 */
#include "game/util/InputExtension.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/events/EventSystem.h"

namespace seatwise {

bool InputExtension::IsMouseRaycastUI(std::string_view filter) {
    const engine::InputSystem* input = engine::InputSystem::Current();
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (!input || !events) return false;
    const std::optional<engine::Vec2> pointer = input->Pointers().LastPosition();
    if (!pointer) return false;
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(*pointer);
    if (hits.empty() || !hits.front().raycaster || !hits.front().gameObject) return false;
    return filter.empty() || !hits.front().gameObject->Name().starts_with(filter);
}

} // namespace seatwise
