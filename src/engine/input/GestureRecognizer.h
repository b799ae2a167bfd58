#pragma once
// Turns the pointer stream into the finger's gestures. The first pointer to go
// down (mouse or first touch finger) is the finger; others are ignored until it
// lifts. Touch start on down; once the finger has moved farther than the swipe
// threshold from where it went down, swipe start, then swipe on every move
// (the crossing move gives both); touch up on lift. Holding still raises
// nothing between touch start and touch up.
#include "engine/input/Gesture.h"
#include "engine/input/PointerAction.h"
#include "engine/ui/events/CallbackList.h"

#include <functional>

namespace engine {

class GestureRecognizer {
public:
    using Picker = std::function<GameObject*(Vec2 screenPosition)>;
    using Handler = std::function<void(const Gesture&)>;

    // Pixels the finger must move before a touch becomes a swipe (non-positive values are refused).
    void SetSwipeThreshold(float pixels);
    float SwipeThreshold() const { return threshold_; }
    // Finds the top UI element at touch start (the event system's pick); none: no picked element.
    void SetPicker(Picker picker) { picker_ = std::move(picker); }

    // Subscribe and unsubscribe are safe during delivery (see CallbackList); with an owner the
    // subscription ends when the owner is destroyed.
    ListenerId Subscribe(GestureType type, Handler handler, Ref<Component> owner = nullptr);
    bool Unsubscribe(GestureType type, ListenerId id);
    std::size_t SubscriberCount(GestureType type) const;

    // Feeds one pointer action at real time `now` (seconds).
    void Feed(const PointerAction& action, double now);

    bool HasFinger() const { return active_; }
    bool IsSwiping() const { return active_ && swiping_; }

private:
    void Raise(GestureType type, Vec2 position, Vec2 delta, double now);
    CallbackList<const Gesture&>& Listeners(GestureType type);

    float threshold_ = 10.0f;
    Picker picker_;
    CallbackList<const Gesture&> listeners_[4];

    bool active_ = false;
    bool swiping_ = false;
    int finger_ = 0;
    Vec2 start_;
    Vec2 last_;
    double startTime_ = 0;
    Ref<GameObject> picked_;
};

} // namespace engine
