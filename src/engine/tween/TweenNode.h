#pragma once
// The playing state shared by value tweens, punches, shakes and sequences
// (internal to the tween library; callers use Tween and Sequence handles).
//
// A node lives on its own timeline: delay first, then `loops` rounds of
// `duration` seconds. SeekTo(time) puts it at a point of that timeline and
// fires the callbacks passed on the way; the runner advances top-level nodes
// by the frame time, a sequence seeks its children by its own position.
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

#include <functional>
#include <memory>
#include <variant>

namespace engine {

enum class LoopType {
    Restart,     // each round starts again from the start value
    Yoyo,        // every second round plays backwards
    Incremental, // each round continues from where the last one ended
};

namespace detail {

using TweenValue = std::variant<float, Vec2, Vec3, Color>;

class TweenNode {
public:
    using Callback = std::function<void()>;

    explicit TweenNode(TweenTarget target, Ease ease = Ease::OutQuad)
        : target_(std::move(target)), ease_(ease) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // ---- settings (timing ones are refused once the node is placed in a sequence) ----
    void SetDuration(double seconds);
    void SetDelay(double seconds);
    void SetLoops(int loops, LoopType type);
    void SetEase(Ease ease);
    void SetEase(EaseFunction ease);
    void SetRealtime(bool realtime) { realtime_ = realtime; }
    void SetPaused(bool paused) { paused_ = paused; }
    // Start value instead of the value read when the node starts; false when the type does not fit.
    virtual bool SetFrom(const TweenValue& start);
    virtual void SetRelative(bool relative);
    Callback onStart, onUpdate, onStepComplete, onComplete;

    // ---- state ----
    // Neither killed nor (at top level) completed.
    bool IsLive() const;
    bool IsPaused() const { return paused_; }
    bool IsRealtime() const { return realtime_; }
    bool IsNested() const { return nested_; }
    bool HasStarted() const { return started_; }
    const TweenTarget& Target() const { return target_; }
    double Duration() const { return duration_; }
    int Loops() const { return loops_; }
    // Delay plus all rounds; infinite for endless loops.
    double Span() const;

    // ---- playing ----
    void Advance(double dt) { SeekTo(clock_ + dt); }
    void SeekTo(double time);
    // Jumps to the end (the end of the current round for endless loops) and fires onComplete once.
    void Complete();
    // Stops without another step or callback.
    void Kill() { killed_ = true; }

    // ---- for sequences ----
    // Locks the timing: the sequence has laid the node out on its own timeline.
    void MarkNested() { nested_ = true; }
    // Back to the state before its first round, writing the start value when `applyStart`.
    void Rewind(bool applyStart);
    // Rounds of the enclosing sequence already played with incremental loops.
    virtual void SetOuterRound(int rounds) { outerRound_ = rounds; }

protected:
    // Reads the start value (first start only).
    virtual void Startup() {}
    // Writes the value for `round` at linear progress `raw` (direction applied) and eased `eased`.
    // Double, so that a long sequence places its children exactly.
    virtual void Render(int round, double raw, double eased) = 0;
    // A new round begins (after the previous one has been rendered at its end).
    virtual void OnRoundStart(int /*round*/) {}

    bool Fire(const Callback& callback);
    // Kills the node when its target is gone; false then.
    bool CheckTarget();
    LoopType GetLoopType() const { return loopType_; }
    int OuterRound() const { return outerRound_; }

private:
    // Stores a valid number of seconds (0 for a bad one) unless the timing is locked.
    bool AcceptSeconds(const char* what, double seconds, double& field);
    int EffectiveLoops() const;
    void RenderRound(int round, double fraction);
    void SeekNow(double time);

    TweenTarget target_;
    Ease ease_;
    EaseFunction customEase_;
    double duration_ = 0.0;
    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool realtime_ = false;
    bool paused_ = false;
    bool nested_ = false;

    double clock_ = 0.0;       // time on its own timeline, delay included
    int round_ = 0;            // round last rendered
    int completeAtRound_ = -1; // endless loops asked to complete: the round that ends them
    int outerRound_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool seeking_ = false;
    bool completeRequested_ = false;
};

} // namespace detail
} // namespace engine
