/*
 * Tracks one pointer from press to lift and reports its progress to the subscribers of each
 * gesture type. Feed is the state machine: it updates the finger's state, then calls Raise, which
 * builds the Gesture from that state and invokes the list for its type. Handlers therefore run in
 * the middle of Feed and see the state of the touch being reported.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/platform/Log.h"

#include <cmath>

namespace engine {

namespace {
// Screen y grows downwards; gestures report y up.
Vec2 YUp(Vec2 screenDelta) {
    return {screenDelta.x, -screenDelta.y};
}
} // namespace

void GestureRecognizer::SetSwipeThreshold(float pixels) {
    // Written as a negated test so that NaN is refused as well; the previous threshold then stays
    // in force.
    if (!(pixels > 0) || !std::isfinite(pixels)) {
        LogWarning("swipe threshold {} refused (must be positive)", pixels);
        return;
    }
    threshold_ = pixels;
}

CallbackList<const Gesture&>& GestureRecognizer::Listeners(GestureType type) {
    // The enum value is the index, so listeners_ needs one entry for each GestureType.
    return listeners_[static_cast<int>(type)];
}

ListenerId GestureRecognizer::Subscribe(GestureType type, Handler handler, Ref<Component> owner) {
    return Listeners(type).AddListener(std::move(handler), std::move(owner));
}

bool GestureRecognizer::Unsubscribe(GestureType type, ListenerId id) {
    return Listeners(type).RemoveListener(id);
}

std::size_t GestureRecognizer::SubscriberCount(GestureType type) const {
    return listeners_[static_cast<int>(type)].ListenerCount();
}

void GestureRecognizer::Raise(GestureType type, Vec2 position, Vec2 delta, double now) {
    Gesture g;
    g.type = type;
    g.fingerIndex = finger_;
    g.position = position;
    g.startPosition = start_;
    g.deltaPosition = delta;
    g.swipeVector = YUp(position - start_);
    g.actionTime = now - startTime_;
    g.pickedUIElement = picked_;
    Listeners(type).Invoke(g);
}

void GestureRecognizer::Feed(const PointerAction& action, double now) {
    switch (action.kind) {
    case PointerKind::Down:
        if (active_) return; // a second finger while the first is down
        active_ = true;
        swiping_ = false;
        finger_ = action.pointerId;
        start_ = last_ = action.position;
        startTime_ = now;
        picked_ = picker_ ? Ref<GameObject>(picker_(action.position)) : Ref<GameObject>();
        Raise(GestureType::TouchStart, action.position, {0, 0}, now);
        return;
    case PointerKind::Move: {
        if (!active_ || action.pointerId != finger_ || !action.pressed) return;
        const Vec2 step = YUp(action.position - last_);
        // Updated even below the threshold, so the first swipe carries only its own step and not
        // the whole way from the start.
        last_ = action.position;
        if (!swiping_) {
            // Measured from the start point, so slow movement adds up. With threshold 10 and moves
            // of 4 pixels along a line, the third (12) crosses: swipe start reports 12, the swipe
            // after it 4.
            if (Vec2::Distance(action.position, start_) <= threshold_) return;
            swiping_ = true;
            Raise(GestureType::SwipeStart, action.position, YUp(action.position - start_), now);
        }
        Raise(GestureType::Swipe, action.position, step, now);
        return;
    }
    case PointerKind::Up: {
        if (!active_ || action.pointerId != finger_) return;
        const Vec2 step = YUp(action.position - last_);
        last_ = action.position;
        // Raised before the state is cleared, so handlers can still read IsSwiping and the picked
        // element.
        Raise(GestureType::TouchUp, action.position, step, now);
        active_ = false;
        swiping_ = false;
        picked_.Reset();
        return;
    }
    }
}

} // namespace engine
