#pragma once
// Plugs pointer input into an App's frame loop. At the start of every frame
// (before Update) it releases the injected events that are due, takes the
// queued pointer actions and hands each, in order, first to the pointer
// listeners (the UI event system), then to the gesture recogniser. The SDL
// event loop calls HandleEvent; tests and the game's harness inject through
// Injector(), which feeds the very same HandleEvent.
//
// The most recently constructed system still alive is Current(). Construct it
// after the App and let it go before the App does.
#include "engine/core/App.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/InputInjector.h"
#include "engine/input/PointerInput.h"

#include <functional>
#include <vector>

namespace engine {

class InputSystem {
public:
    using PointerListener = std::function<void(const PointerAction&)>;

    explicit InputSystem(App& app);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();

    // From the platform's event loop; true when it was a pointer event.
    bool HandleEvent(const SDL_Event& event);
    // The output size in pixels and the window-to-pixel scale (call on start and on every resize). Also
    // sets the swipe threshold to a size that feels the same on every screen.
    void SetScreen(Vec2 outputPixels, Vec2 windowToPixel = {1, 1});

    PointerInput& Pointers() { return pointers_; }
    const PointerInput& Pointers() const { return pointers_; }
    GestureRecognizer& Gestures() { return gestures_; }
    InputInjector& Injector() { return injector_; }

    // Called for every pointer action before the gestures; returns an id for RemovePointerListener.
    ListenerId AddPointerListener(PointerListener listener);
    bool RemovePointerListener(ListenerId id);

    // Processes what is queued now (the frame does this in its input phase).
    void ProcessQueued();

private:
    App& app_;
    PointerInput pointers_;
    GestureRecognizer gestures_;
    InputInjector injector_;
    CallbackList<const PointerAction&> listeners_;
    SystemId system_ = 0;
    InputSystem* previous_ = nullptr;
};

} // namespace engine
