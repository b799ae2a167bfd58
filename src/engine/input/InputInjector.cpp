/*
 * Turns scripted steps into SDL events and feeds them to PointerInput. The public calls only
 * append to a queue in which each entry is one frame's list of steps; DeliverFrame takes one entry
 * off the front and passes its steps to Send. position_ and pressed_ follow the script as it is
 * queued, not as it is delivered, so calls can build on each other before a single frame has run.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/PointerInput.h"

#include <SDL_events.h>
#include <SDL_timer.h>

#include <algorithm>

namespace engine {

namespace {
// A finger id of our own for injected touches (SDL's are arbitrary numbers too).
constexpr SDL_FingerID kInjectedFinger = 0x5EA7;
constexpr SDL_TouchID kInjectedTouch = 0x5EA7;
} // namespace

void InputInjector::Queue(Step step) {
    frames_.push_back({step});
}

void InputInjector::Press(Vec2 position) {
    position_ = position;
    pressed_ = true;
    Queue({PointerKind::Down, position, true, touch_});
}

void InputInjector::Hold(int frames) {
    // An empty list still uses up one DeliverFrame call, which makes it a frame of waiting.
    for (int i = 0; i < frames; ++i)
        frames_.emplace_back();
}

void InputInjector::MoveTo(Vec2 position) {
    position_ = position;
    Queue({PointerKind::Move, position, pressed_, touch_});
}

void InputInjector::DragTo(Vec2 position, int steps) {
    // At least one step, so the pointer reaches the target even when 0 is passed.
    steps = std::max(steps, 1);
    // Copied first because MoveTo changes position_. From y 2000 to 1500 in 10 steps the moves go
    // to 1950, 1900 and so on down to 1500.
    const Vec2 from = position_;
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + (position - from) * (static_cast<float>(i) / steps));
}

void InputInjector::Release() {
    pressed_ = false;
    Queue({PointerKind::Up, position_, false, touch_});
}

void InputInjector::Tap(Vec2 position) {
    Press(position);
    Release();
}

void InputInjector::Drag(const std::vector<Vec2>& path, int stepsPerSegment) {
    if (path.empty()) return;
    Press(path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        DragTo(path[i], stepsPerSegment);
    Release();
}

void InputInjector::Hover(Vec2 position) {
    position_ = position;
    // Sent as a mouse event even after UseTouch(true), and without touching pressed_.
    Queue({PointerKind::Move, position, false, false});
}

void InputInjector::Send(const Step& step) {
    SDL_Event e{};
    const Uint32 now = SDL_GetTicks();
    // Steps are given where the game sees them; the events travel in the output's terms.
    const Vec2 position = step.position + pointers_.ViewOrigin();
    if (step.touch) {
        // Touch positions travel as 0..1 of the output.
        const Vec2 size = pointers_.OutputSize();
        e.type = step.kind == PointerKind::Down ? SDL_FINGERDOWN
                 : step.kind == PointerKind::Up ? SDL_FINGERUP
                                                : SDL_FINGERMOTION;
        e.tfinger.timestamp = now;
        e.tfinger.touchId = kInjectedTouch;
        e.tfinger.fingerId = kInjectedFinger;
        // With an output 1080 wide, x 540 travels as 0.5.
        e.tfinger.x = position.x / size.x;
        e.tfinger.y = position.y / size.y;
        e.tfinger.pressure = step.pressed ? 1.0f : 0.0f;
    } else {
        // Mouse positions travel in window units.
        const Vec2 scale = pointers_.WindowToPixelScale();
        // Adding 0.5 before the cast rounds to the nearest unit: pixel 301 at scale 2 is 150.5 and
        // becomes 151.
        const int x = static_cast<int>(position.x / scale.x + 0.5f);
        const int y = static_cast<int>(position.y / scale.y + 0.5f);
        if (step.kind == PointerKind::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.timestamp = now;
            e.motion.which = 0;
            e.motion.state = step.pressed ? SDL_BUTTON_LMASK : 0;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.type = step.kind == PointerKind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.timestamp = now;
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = step.kind == PointerKind::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
    }
    pointers_.HandleEvent(e);
}

void InputInjector::DeliverFrame() {
    if (frames_.empty()) return;
    // The steps are moved out and the entry removed before sending, so anything queued meanwhile
    // joins the deque without disturbing this loop.
    const auto steps = std::move(frames_.front());
    frames_.pop_front();
    for (const Step& step : steps)
        Send(step);
}

} // namespace engine
