/*
 * Owns the pointer input, gesture recogniser and injector and runs them as one system in the App's
 * BeforeUpdate phase. Events collect in PointerInput until ProcessQueued drains them.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

namespace {
InputSystem* g_current = nullptr;
} // namespace

// Remembers the system that was current, so the destructor can hand the role back.
InputSystem::InputSystem(App& app) : app_(app), injector_(pointers_), previous_(g_current) {
    g_current = this;
    system_ = app_.AddSystem(FramePhase::BeforeUpdate, 0, "input", [this](const Time&) {
        // Delivered before processing, so an injected step takes effect in the same frame.
        injector_.DeliverFrame();
        ProcessQueued();
    });
    SetScreen(pointers_.OutputSize());
}

InputSystem::~InputSystem() {
    // The registered callback captures this, so it must go before the members do.
    app_.RemoveSystem(system_);
    if (g_current == this) g_current = previous_;
}

InputSystem* InputSystem::Current() {
    return g_current;
}

bool InputSystem::HandleEvent(const SDL_Event& event) {
    return pointers_.HandleEvent(event);
}

void InputSystem::SetScreen(Vec2 outputPixels, Vec2 windowToPixel) {
    pointers_.SetOutputSize(outputPixels);
    pointers_.SetWindowToPixelScale(windowToPixel);
    // About 0.8 % of the screen height: a deliberate move on a phone, yet still a few pixels on a small
    // window.
    gestures_.SetSwipeThreshold(std::max(6.0f, pointers_.OutputSize().y * 0.008f));
}

ListenerId InputSystem::AddPointerListener(PointerListener listener) {
    return listeners_.AddListener(std::move(listener));
}

bool InputSystem::RemovePointerListener(ListenerId id) {
    return listeners_.RemoveListener(id);
}

void InputSystem::ProcessQueued() {
    // One time serves the whole batch: a press and lift taken together give an actionTime of 0.
    const double now = app_.GetTime().UnscaledTime();
    for (const PointerAction& action : pointers_.TakeActions()) {
        listeners_.Invoke(action);
        gestures_.Feed(action, now);
    }
}

} // namespace engine
