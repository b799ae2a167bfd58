/*
 * Hooks a pointer listener into the input system while enabled and, on a primary press, calls Show
 * on the selected object's ButtonHelper. The static queries hold no state: each asks the current
 * event system and answers false when there is none.
 */
#include "game/ui/UITool.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/ButtonHelper.h"

namespace seatwise {
namespace {

// The mouse and touch id 0 count as primary; presses by further fingers give no feedback.
bool IsPrimary(const engine::PointerAction& a) {
    return a.pointerId == engine::PointerAction::kMousePointerId || a.pointerId == 0;
}

} // namespace

bool UITool::HasSelectObj() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events && events->CurrentSelectedGameObject();
}

bool UITool::HasFocusedObj() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return false;
    if (events->IsPointerOverGameObject(engine::PointerAction::kMousePointerId)) return true;
    // The mouse has its own pointer id, so it is checked apart from touch ids 0 to 9.
    for (int finger = 0; finger < 10; ++finger) {
        if (events->IsPointerOverGameObject(finger)) return true;
    }
    return false;
}

bool UITool::IsPointerOverObject(int fingerId) {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events && events->IsPointerOverGameObject(fingerId);
}

void UITool::OnEnable() {
    engine::InputSystem* input = engine::InputSystem::Current();
    // A nonzero id means a listener is already registered, so a repeated call cannot make one
    // press run Show twice.
    if (!input || listener_) return;
    // Added after the event system's own listener, so the press has already selected its button.
    listener_ = input->AddPointerListener([](const engine::PointerAction& action) {
        if (action.kind != engine::PointerKind::Down || !IsPrimary(action)) return;
        engine::EventSystem* events = engine::EventSystem::Current();
        engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        if (!selected) return;
        if (auto* helper = selected->GetComponent<ButtonHelper>()) {
            engine::LogDebug("{}", selected->Name());
            helper->Show();
        }
    });
}

void UITool::OnDisable() {
    if (engine::InputSystem* input = engine::InputSystem::Current(); input && listener_) {
        input->RemovePointerListener(listener_);
    }
    // Cleared even without an input system, so the next OnEnable can register again.
    listener_ = 0;
}

} // namespace seatwise
