/*
 * Asks the current event system for the focused object; without an event system the answer is
 * null, and HasFocusedObj reports false.
 */
#include "game/ui/CustomInputModule.h"
#include "engine/ui/events/EventSystem.h"

namespace seatwise {

engine::GameObject* CustomInputModule::CurrentFocusedObject() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events ? events->CurrentFocusedObject() : nullptr;
}

bool CustomInputModule::HasFocusedObj() {
    return CurrentFocusedObject() != nullptr;
}

} // namespace seatwise
