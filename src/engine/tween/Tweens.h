#pragma once
// Operations on all tweens of a target, on the current runner:
//   engine::Tweens::Kill(timeImg);       // stop where they are
//   engine::Tweens::Complete(card);      // jump to their ends, firing OnComplete
// They reach tweens and sequences started on the target, not tweens placed
// inside a sequence. Without a runner they do nothing and return 0.
#include "engine/tween/TweenKey.h"

namespace engine {

class Tweens {
public:
    // Returns how many tweens were reached.
    static int Kill(TweenKey target, bool complete = false);
    static int Complete(TweenKey target);
    static int KillAll(bool complete = false);
    static bool IsTweening(TweenKey target);
};

} // namespace engine
