#pragma once
// Tweens: a value animated over time by a getter and a setter.
//
//   engine::Tween::To(card, [&] { return bar.Value(); }, [&](float v) { bar.SetValue(v); }, 1.0f, 0.5f)
//       .SetEase(engine::Ease::Linear)
//       .OnComplete([&] { Close(); });
//
// A tween starts playing on the next update of the current TweenRunner (see
// TweenSystem) and reads its start value when its delay is over. The handle
// is a weak reference: it may be kept after the tween ended, and every call
// on an ended tween does nothing. The target decides when the tween stops on
// its own (a destroyed target ends it quietly) and what Tweens::Kill(target)
// reaches. Callbacks run only while the target is alive; give the tween the
// object that its setter and callbacks touch.
#include "engine/tween/TweenNode.h"

#include <functional>
#include <memory>

namespace engine {

class Sequence;

class Tween {
public:
    template <typename T> using Getter = std::function<T()>;
    template <typename T> using Setter = std::function<void(T)>;

    // An empty handle (inert).
    Tween() = default;

    // ---- value tweens: from the value read at the start to `end` over `duration` seconds ----
    static Tween To(TweenTarget target, Getter<float> get, Setter<float> set, float end, float duration);
    static Tween To(TweenTarget target, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration);
    static Tween To(TweenTarget target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
    static Tween To(TweenTarget target, Getter<Color> get, Setter<Color> set, Color end, float duration);
    // Whole numbers: interpolated as floats, rounded to the nearest whole number on every step.
    static Tween To(TweenTarget target, Getter<int> get, Setter<int> set, int end, float duration);
    // The alpha of a colour to `alpha`; the colour's other channels are kept as they are on each step.
    static Tween Fade(TweenTarget target, Getter<Color> get, Setter<Color> set, float alpha, float duration);

    // ---- punches: swing around the start value by `strength` and land on it again (see PunchWave) ----
    static Tween Punch(TweenTarget target, Getter<float> get, Setter<float> set, float strength,
                       float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween Punch(TweenTarget target, Getter<Vec2> get, Setter<Vec2> set, Vec2 strength, float duration,
                       int vibrato = 10, float elasticity = 1.0f);
    static Tween Punch(TweenTarget target, Getter<Vec3> get, Setter<Vec3> set, Vec3 strength, float duration,
                       int vibrato = 10, float elasticity = 1.0f);

    // ---- shakes: random jolts of up to `strength` around the start value, landing on it again (see
    // ShakePath). Vectors shake in the view plane (x and y); z is left as it is. ----
    static Tween Shake(TweenTarget target, Getter<float> get, Setter<float> set, float duration,
                       float strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween Shake(TweenTarget target, Getter<Vec2> get, Setter<Vec2> set, float duration, Vec2 strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween Shake(TweenTarget target, Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // ---- settings (chainable; timing settings of a tween inside a sequence are refused) ----
    // Start from this value instead of the one read at the start (written when the tween starts).
    Tween& From(float start);
    Tween& From(Vec2 start);
    Tween& From(Vec3 start);
    Tween& From(Color start);
    // The end given at creation is added to the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    // `loops` rounds (-1: endless). The delay comes once, before the first round.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: real time, running while the time scale is 0. False (default): scaled game time.
    Tween& SetUpdate(bool realtime);
    // Once, when the delay is over and the start value is read.
    Tween& OnStart(std::function<void()> callback);
    // After every step that wrote a value.
    Tween& OnUpdate(std::function<void()> callback);
    // At the end of every round, the last included.
    Tween& OnStepComplete(std::function<void()> callback);
    // Once, when the last round ends (or Complete is called).
    Tween& OnComplete(std::function<void()> callback);

    // ---- control ----
    void Pause();
    void Play();
    // Jumps to the end and fires OnComplete once; an endless tween ends with its current round.
    void Complete();
    // Ends the tween where it is; with `complete`, as Complete first.
    void Kill(bool complete = false);

    // Playing, paused or waiting for its delay; false once it ended, was killed or its target is gone.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds of one round (without the delay); with `includeLoops` the whole span, delay included
    // (infinite for endless loops). 0 for an ended tween.
    double Duration(bool includeLoops = false) const;

    bool operator==(const Tween& other) const { return Node() == other.Node(); }

protected:
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(node) {}
    // Registers a new node with the current runner; an inert handle (with an error) when there is none.
    static Tween Start(std::shared_ptr<detail::TweenNode> node);
    std::shared_ptr<detail::TweenNode> Node() const { return node_.lock(); }
    // The node when it may be controlled from outside (live and not inside a sequence).
    std::shared_ptr<detail::TweenNode> TopLevel(const char* action) const;

private:
    friend class Sequence;
    Tween& SetFromValue(const detail::TweenValue& start);
    std::weak_ptr<detail::TweenNode> node_;
};

} // namespace engine
