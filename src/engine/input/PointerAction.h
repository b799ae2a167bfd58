#pragma once
// One change of one pointer, in renderer output pixels (origin top-left,
// y down): what PointerInput makes of SDL's mouse and touch events.
#include "engine/core/Vec2.h"

namespace engine {

enum class PointerKind { Down, Move, Up };
enum class PointerSource { Mouse, Touch };

struct PointerAction {
    // The mouse is pointer -1; touch fingers are 0, 1, 2 … in the order they went down (lowest free number).
    static constexpr int kMousePointerId = -1;

    PointerKind kind = PointerKind::Move;
    PointerSource source = PointerSource::Mouse;
    int pointerId = kMousePointerId;
    Vec2 position;
    // For moves: whether the pointer is pressed (a mouse move without a button is a hover).
    bool pressed = false;
};

} // namespace engine
