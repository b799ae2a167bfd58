/*
 * Turns a time on a node's own timeline into a round, a fraction and an eased progress, and hands
 * these to the subclass's Render. Advance and Complete both go through SeekTo, which guards
 * against re-entry and leaves the step to SeekNow. SeekNow starts the node once its delay is over,
 * catches up on passed rounds, renders and fires callbacks. A callback may kill the node or
 * destroy its target, so the step stops as soon as Fire returns false.
 */
#include "engine/tween/TweenNode.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine::detail {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A step that passes more rounds than this (a tiny looping duration after a long frame) skips the
// middle ones instead of rendering each.
constexpr int kMaxRoundsPerStep = 1000;

bool ValidSeconds(double seconds) {
    return seconds >= 0.0 && std::isfinite(seconds);
}

} // namespace

bool TweenNode::AcceptSeconds(const char* what, double seconds, double& field) {
    if (nested_) {
        LogWarning("tween: {} of a tween inside a sequence cannot change; ignored", what);
        return false;
    }
    // A bad value is stored as 0 and still returns true; false means the timing is locked.
    if (!ValidSeconds(seconds)) {
        LogWarning("tween: {} {} refused; using 0", what, seconds);
        seconds = 0.0;
    }
    field = seconds;
    return true;
}

void TweenNode::SetDuration(double seconds) {
    AcceptSeconds("duration", seconds, duration_);
}

void TweenNode::SetDelay(double seconds) {
    AcceptSeconds("delay", seconds, delay_);
}

void TweenNode::SetLoops(int loops, LoopType type) {
    if (nested_) {
        LogWarning("tween: loops of a tween inside a sequence cannot change; ignored");
        return;
    }
    if (loops == 0) loops = 1;
    if (loops < -1) {
        LogWarning("tween: {} loops refused; use -1 for endless. Playing once", loops);
        loops = 1;
    }
    loops_ = loops;
    loopType_ = type;
}

void TweenNode::SetEase(Ease ease) {
    ease_ = ease;
    // RenderRound prefers a custom ease, so it must be cleared for the named one to count.
    customEase_ = nullptr;
}

void TweenNode::SetEase(EaseFunction ease) {
    customEase_ = std::move(ease);
}

bool TweenNode::SetFrom(const TweenValue&) {
    return false;
}

void TweenNode::SetRelative(bool relative) {
    if (relative) LogWarning("tween: relative end has no meaning for punches, shakes and sequences; ignored");
}

bool TweenNode::IsLive() const {
    // A finished child stays live because its sequence may seek it back.
    return !killed_ && !(finished_ && !nested_);
}

int TweenNode::EffectiveLoops() const {
    if (loops_ > 0) return loops_;
    return completeAtRound_ >= 0 ? completeAtRound_ + 1 : -1;
}

double TweenNode::Span() const {
    const int loops = EffectiveLoops();
    // An endless node without duration finishes in its first step after the delay, so its span is
    // finite.
    if (loops < 0) return duration_ > 0.0 ? kInfinity : delay_;
    return delay_ + duration_ * loops;
}

bool TweenNode::CheckTarget() {
    if (killed_) return false;
    if (!target_.IsAlive()) killed_ = true;
    return !killed_;
}

bool TweenNode::Fire(const Callback& callback) {
    if (!CheckTarget()) return false;
    if (!callback) return true;
    try {
        callback();
    } catch (const std::exception& e) {
        LogError("tween callback failed: {}", e.what());
    } catch (...) {
        LogError("tween callback failed with an unknown exception");
    }
    // The callback may have killed the node or destroyed its target, so both are checked again. An
    // exception is logged and playing goes on.
    return CheckTarget();
}

void TweenNode::SeekTo(double time) {
    // A callback of this node that moves it again (a Complete from its own OnUpdate) is served once the
    // current step is through, so the step never runs on half-updated state.
    if (!IsLive() || seeking_) return;
    seeking_ = true;
    SeekNow(time);
    // If the step itself finished the node, IsLive is false and onComplete does not fire twice.
    if (completeRequested_ && IsLive()) SeekNow(std::max(clock_, Span()));
    completeRequested_ = false;
    seeking_ = false;
}

void TweenNode::Complete() {
    if (!IsLive()) return;
    if (nested_) {
        LogWarning("tween: a tween inside a sequence is completed by its sequence; ignored");
        return;
    }
    // Fixes the last round before Span is read, which makes it finite. Without delay, with rounds
    // of 2 seconds and the clock at 5, round 2 becomes the last and the node jumps to 6.
    if (loops_ < 0 && completeAtRound_ < 0) completeAtRound_ = std::max(round_, 0);
    if (seeking_) {
        completeRequested_ = true;
        return;
    }
    SeekTo(std::max(clock_, Span()));
}

void TweenNode::Rewind(bool applyStart) {
    if (!started_) return;
    finished_ = false;
    if (round_ != 0) {
        round_ = 0;
        OnRoundStart(0);
    }
    if (applyStart && CheckTarget()) RenderRound(0, 0.0);
    // Any later time now counts as forward, so a seek into the delay does not write the start
    // value again.
    clock_ = -kInfinity;
}

void TweenNode::RenderRound(int round, double fraction) {
    const bool backward = loopType_ == LoopType::Yoyo && round % 2 == 1;
    const double raw = backward ? 1.0 - fraction : fraction;
    double eased = raw;
    if (customEase_) {
        // Both ends bypass the custom function, so a round lands exactly on its limits; a
        // non-finite result falls back to linear progress.
        if (raw > 0.0 && raw < 1.0) {
            const float custom = customEase_(static_cast<float>(raw));
            if (std::isfinite(custom)) eased = custom;
        }
    } else if (ease_ != Ease::Linear) {
        eased = EvaluateEase(ease_, static_cast<float>(raw));
    }
    Render(round, raw, eased);
}

void TweenNode::SeekNow(double time) {
    if (!CheckTarget()) return;
    const double previous = clock_;
    clock_ = time;
    if (time < delay_) {
        // Only a sequence moves a node backwards: before its start it shows its start value.
        if (started_ && time < previous) {
            finished_ = false;
            round_ = 0;
            RenderRound(0, 0.0);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (!Fire(onStart)) return;
    }
    // Read after onStart, so a Complete called there on an endless node already counts.
    const int loops = EffectiveLoops();
    if (finished_) {
        if (time >= Span()) return; // already shown at its end
        finished_ = false;
    }

    const double active = time - delay_;
    int round = 0;
    double fraction = 1.0;
    bool finishing = false;
    // The exact end belongs to the last round. With 3 rounds of 2 seconds, an active time of 5 is
    // round 2 at 0.5, while 6 is round 2 at 1, not round 3 at 0.
    if (duration_ <= 0.0 || (loops > 0 && active >= duration_ * loops)) {
        round = std::max(loops, 1) - 1;
        finishing = true;
    } else {
        const double rounds = std::floor(active / duration_);
        round = static_cast<int>(std::min(rounds, 1e9));
        fraction = std::clamp((active - rounds * duration_) / duration_, 0.0, 1.0);
    }

    if (round > round_) {
        // From round 0 to 5000, this jumps to 4000 and plays the last 1000.
        if (round - round_ > kMaxRoundsPerStep) round_ = round - kMaxRoundsPerStep;
        while (round_ < round) {
            RenderRound(round_, 1.0);
            if (!Fire(onStepComplete)) return;
            ++round_;
            OnRoundStart(round_);
        }
    } else if (round < round_) {
        round_ = round;
    }
    RenderRound(round, fraction);
    if (!Fire(onUpdate)) return;
    if (finishing) {
        // Set before the last callbacks, so a Complete from one of them finds a top-level node
        // ended.
        finished_ = true;
        if (!Fire(onStepComplete)) return;
        Fire(onComplete);
    }
}

} // namespace engine::detail
