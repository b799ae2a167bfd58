/*
 * SDL events enter through HandleEvent, which converts the coordinates, picks a pointer id and
 * passes the result to Push. Push records the position and pressed state for that id and appends
 * an action to the queue, which TakeActions empties. The scale, output size and view origin are
 * read when an event arrives, so they must be set before the events they should affect. Actions
 * already queued keep the positions they were given.
 */
#include "engine/input/PointerInput.h"

#include <SDL_events.h>
#include <SDL_touch.h>

#include <set>

namespace engine {

// A zero, negative or NaN component fails the comparison, and the previous scale then stays in
// force for both axes.
void PointerInput::SetWindowToPixelScale(Vec2 scale) {
    if (scale.x > 0 && scale.y > 0) windowToPixel_ = scale;
}

void PointerInput::SetOutputSize(Vec2 pixels) {
    if (pixels.x > 0 && pixels.y > 0) outputSize_ = pixels;
}

// Gives a new finger the lowest index no mapped finger holds, so indices are reused: with 0 and 1
// down, lifting 0 makes the next finger 0 again. An unknown finger without `allocate` gives -2 and
// adds no entry.
int PointerInput::FingerIndex(std::int64_t fingerId, bool allocate) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    if (!allocate) return -2;
    std::set<int> used;
    for (const auto& [sdlId, index] : fingers_)
        used.insert(index);
    int index = 0;
    while (used.count(index))
        ++index;
    fingers_[fingerId] = index;
    return index;
}

// The pressed state changes here, not when the frame takes the action, so HandleEvent's IsPressed
// checks already see earlier events that are still queued.
void PointerInput::Push(PointerKind kind, PointerSource source, int id, Vec2 position, bool pressed) {
    positions_[id] = position;
    pressed_[id] = pressed;
    last_ = position;
    queue_.push_back(PointerAction{kind, source, id, position, pressed});
}

bool PointerInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        const Vec2 p{event.button.x * windowToPixel_.x - viewOrigin_.x,
                     event.button.y * windowToPixel_.y - viewOrigin_.y};
        const int id = PointerAction::kMousePointerId;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (down == IsPressed(id)) return true; // a repeated down or a stray up changes nothing
        Push(down ? PointerKind::Down : PointerKind::Up, PointerSource::Mouse, id, p, down);
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        const Vec2 p{event.motion.x * windowToPixel_.x - viewOrigin_.x,
                     event.motion.y * windowToPixel_.y - viewOrigin_.y};
        const int id = PointerAction::kMousePointerId;
        // Moves are queued with the button up as well; `pressed` tells a drag from a hover.
        Push(PointerKind::Move, PointerSource::Mouse, id, p, IsPressed(id));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        const Vec2 p{event.tfinger.x * outputSize_.x - viewOrigin_.x,
                     event.tfinger.y * outputSize_.y - viewOrigin_.y};
        const bool down = event.type == SDL_FINGERDOWN;
        const int id = FingerIndex(event.tfinger.fingerId, down);
        if (id < 0) return true; // motion or lift of a finger we never saw go down
        if (down) {
            if (IsPressed(id)) return true;
            Push(PointerKind::Down, PointerSource::Touch, id, p, true);
        } else if (event.type == SDL_FINGERMOTION) {
            Push(PointerKind::Move, PointerSource::Touch, id, p, true);
        } else {
            Push(PointerKind::Up, PointerSource::Touch, id, p, false);
            // The mapping goes only after the Up is queued, which frees the index for another
            // finger. positions_ keeps its entry, so Position still answers for this id.
            fingers_.erase(event.tfinger.fingerId);
        }
        return true;
    }
    default:
        return false;
    }
}

void PointerInput::CancelAll() {
    // Push writes to pressed_ inside the loop, so the loop runs over a copy.
    for (const auto& [id, pressed] : std::map<int, bool>(pressed_)) {
        if (!pressed) continue;
        Push(PointerKind::Up,
             id == PointerAction::kMousePointerId ? PointerSource::Mouse : PointerSource::Touch, id,
             positions_[id], false);
    }
    // A cancelled finger may still be on the screen. With its mapping gone, its later motion and
    // lift find no index and queue nothing until it goes down again.
    fingers_.clear();
}

std::vector<PointerAction> PointerInput::TakeActions() {
    std::vector<PointerAction> actions(queue_.begin(), queue_.end());
    queue_.clear();
    return actions;
}

bool PointerInput::IsPressed(int pointerId) const {
    auto it = pressed_.find(pointerId);
    return it != pressed_.end() && it->second;
}

Vec2 PointerInput::Position(int pointerId) const {
    auto it = positions_.find(pointerId);
    return it != positions_.end() ? it->second : Vec2{};
}

} // namespace engine
