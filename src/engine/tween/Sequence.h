#pragma once
// A sequence: tweens and callbacks laid out on one timeline and played as one
// tween (delay, loops, pause, complete and kill apply to the whole). A tween
// placed in a sequence is owned and played by it: its own delay and loops
// count as part of its span, and it can no longer be paused, completed or
// killed by itself. Build the sequence before its first update; a sequence
// that has started refuses further children.
//
//   auto seq = engine::Sequence::Create(tip);
//   seq.Insert(0.0f, TransformTweens::MoveLocalY(tip, h, 0.8f));
//   seq.Insert(0.6f, fade);
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    // A new, empty sequence on the current runner; `target` as for tweens (keys kill/complete by target).
    static Sequence Create(TweenTarget target = {});

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween placed, so both play together.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    // Lengthens the timeline by an empty stretch.
    Sequence& AppendInterval(float seconds);
    // A callback at the end of the timeline / at `seconds`; it runs when playback passes that time.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::TweenNode> node) : Tween(std::move(node)) {}
};

} // namespace engine
