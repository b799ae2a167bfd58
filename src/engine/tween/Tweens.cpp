/*
 * Forwards each call to the current runner, looked up anew every time, and answers 0 or false
 * without one.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

int Tweens::Kill(TweenKey target, bool complete) {
    TweenRunner* runner = TweenRunner::Current();
    return runner ? runner->Kill(target, complete) : 0;
}

int Tweens::Complete(TweenKey target) {
    TweenRunner* runner = TweenRunner::Current();
    return runner ? runner->Complete(target) : 0;
}

// Unlike Kill with an empty key, which reaches nothing, this takes every live top-level tween.
int Tweens::KillAll(bool complete) {
    TweenRunner* runner = TweenRunner::Current();
    return runner ? runner->KillAll(complete) : 0;
}

bool Tweens::IsTweening(TweenKey target) {
    TweenRunner* runner = TweenRunner::Current();
    return runner && runner->IsTweening(target);
}

} // namespace engine
