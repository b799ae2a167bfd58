#pragma once
// Turns SDL mouse and touch events into PointerActions in output pixels. The
// left mouse button is a finger; other buttons are ignored. Events that SDL
// synthesises (mouse from touch, touch from mouse) are dropped, so one finger
// never counts twice. The actions wait in a queue until the frame takes them.
#include "engine/input/PointerAction.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

union SDL_Event;

namespace engine {

class PointerInput {
public:
    // Output pixels per window coordinate (high-DPI windows report mouse positions in window units).
    void SetWindowToPixelScale(Vec2 scale);
    Vec2 WindowToPixelScale() const { return windowToPixel_; }
    // The output size in pixels (touch positions arrive as 0..1 of it). Non-positive sizes are ignored.
    void SetOutputSize(Vec2 pixels);
    Vec2 OutputSize() const { return outputSize_; }
    // Where the game's view starts in the output (a pillarboxed column); positions are given from it.
    void SetViewOrigin(Vec2 origin) { viewOrigin_ = origin; }
    Vec2 ViewOrigin() const { return viewOrigin_; }

    // Queues what an SDL event means for the pointers; true if it was a pointer event.
    bool HandleEvent(const SDL_Event& event);
    // Lifts every pressed pointer where it is (window lost focus, touches cancelled).
    void CancelAll();

    // The queued actions, oldest first; the queue is emptied.
    std::vector<PointerAction> TakeActions();
    bool IsPressed(int pointerId) const;
    // Last known position of a pointer (the mouse is always known once it moved).
    Vec2 Position(int pointerId) const;
    // Where the latest event of any pointer (mouse or finger, pressed or not) happened: the one
    // place that "the pointer" is. None before the first pointer event.
    std::optional<Vec2> LastPosition() const { return last_; }

private:
    void Push(PointerKind kind, PointerSource source, int id, Vec2 position, bool pressed);
    int FingerIndex(std::int64_t fingerId, bool allocate);

    Vec2 windowToPixel_{1, 1};
    Vec2 outputSize_{1080, 2340};
    Vec2 viewOrigin_{0, 0};
    std::deque<PointerAction> queue_;
    std::map<std::int64_t, int> fingers_; // SDL finger id -> pointer id
    std::map<int, Vec2> positions_;
    std::map<int, bool> pressed_;
    std::optional<Vec2> last_;
};

} // namespace engine
