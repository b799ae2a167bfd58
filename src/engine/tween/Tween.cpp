/*
 * Builds the nodes behind tween handles and forwards settings and control calls to them. Each
 * creation call wraps its getter and setter into a value, punch or shake node, and Start hands
 * that node to the current runner, so a runner must exist first. A handle holds no playing state:
 * a call locks the node while it works and does nothing when the node is gone. Pause, Play,
 * Complete and Kill also pass through TopLevel, which turns away ended and nested tweens.
 */
#include "engine/tween/Tween.h"

#include "engine/platform/Log.h"
#include "engine/tween/OffsetTweenNode.h"
#include "engine/tween/PunchWave.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweenNode.h"

#include <cmath>

namespace engine {
namespace {

template <typename T>
std::shared_ptr<detail::TweenNode> MakeValue(TweenTarget target, Tween::Getter<T> get, Tween::Setter<T> set,
                                             T end, float duration) {
    auto node =
        std::make_shared<detail::ValueTweenNode<T>>(std::move(target), std::move(get), std::move(set), end);
    // The node checks the duration itself: a negative, infinite or NaN one becomes 0 with a
    // warning.
    node->SetDuration(duration);
    return node;
}

template <typename T>
std::shared_ptr<detail::TweenNode> MakePunch(TweenTarget target, Tween::Getter<T> get, Tween::Setter<T> set,
                                             T strength, float duration, int vibrato, float elasticity) {
    // One wave value scales the whole strength, so a vector punch swings along a straight line:
    // strength {4, 2} at wave value 0.5 gives the offset {2, 1}.
    auto path = [strength, vibrato, elasticity](float t) {
        return detail::Scale(strength, PunchWave::At(t, vibrato, elasticity));
    };
    auto node =
        std::make_shared<detail::OffsetTweenNode<T>>(std::move(target), std::move(get), std::move(set), path);
    node->SetDuration(duration);
    return node;
}

template <typename T>
std::shared_ptr<detail::TweenNode> MakeShake(TweenTarget target, Tween::Getter<T> get, Tween::Setter<T> set,
                                             float duration, bool planar, int vibrato, float randomness,
                                             bool fadeOut, std::function<T(Vec2)> scale) {
    // The runner is needed before Start, for its random generator. Without one, the null result
    // makes Start log the error and return an empty handle.
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) return nullptr;
    auto shape = std::make_shared<ShakePath>(vibrato, randomness, fadeOut, planar);
    // The runner owns the node, so the runner's random outlives every use here.
    Random* random = &runner->GetRandom();
    // Both lambdas must share one ShakePath: prepare fills it and path reads it, so separate
    // copies would cut the reader off from the generated points.
    auto path = [shape, scale](float t) { return scale(shape->At(t)); };
    auto prepare = [shape, random] { shape->Generate(*random); };
    auto node = std::make_shared<detail::OffsetTweenNode<T>>(std::move(target), std::move(get),
                                                             std::move(set), path, prepare);
    node->SetDuration(duration);
    return node;
}

} // namespace

Tween Tween::Start(std::shared_ptr<detail::TweenNode> node) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner || !node) {
        LogError("tween: no tween runner is running; the tween is ignored");
        return Tween();
    }
    // The handle keeps a weak reference, so the node has to be handed over before the local
    // pointer goes, or the tween would end on return.
    runner->Add(node);
    return Tween(node);
}

// ---- creation ----

Tween Tween::To(TweenTarget target, Getter<float> get, Setter<float> set, float end, float duration) {
    return Start(MakeValue(std::move(target), std::move(get), std::move(set), end, duration));
}
Tween Tween::To(TweenTarget target, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration) {
    return Start(MakeValue(std::move(target), std::move(get), std::move(set), end, duration));
}
Tween Tween::To(TweenTarget target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration) {
    return Start(MakeValue(std::move(target), std::move(get), std::move(set), end, duration));
}
Tween Tween::To(TweenTarget target, Getter<Color> get, Setter<Color> set, Color end, float duration) {
    return Start(MakeValue(std::move(target), std::move(get), std::move(set), end, duration));
}

// Runs a float node and rounds in the setter, so progress keeps its fraction between steps. From 0
// to 3, an eased progress of 0.4 gives 1.2 and writes 1; 0.5 gives 1.5 and writes 2.
Tween Tween::To(TweenTarget target, Getter<int> get, Setter<int> set, int end, float duration) {
    Getter<float> asFloat = [get = std::move(get)] { return get ? static_cast<float>(get()) : 0.0f; };
    Setter<float> rounded = [set = std::move(set)](float v) {
        if (set) set(static_cast<int>(std::lround(v)));
    };
    return Start(MakeValue(std::move(target), std::move(asFloat), std::move(rounded), static_cast<float>(end),
                           duration));
}

// Animates the alpha as a single float. The getter is copied into both lambdas because the write
// side reads the colour afresh on each step, which leaves the other channels free to change
// meanwhile.
Tween Tween::Fade(TweenTarget target, Getter<Color> get, Setter<Color> set, float alpha, float duration) {
    Getter<float> readAlpha = [get] { return get ? get().a : 0.0f; };
    Setter<float> writeAlpha = [get, set = std::move(set)](float a) {
        if (set) set((get ? get() : Color{}).WithAlpha(a));
    };
    return Start(MakeValue(std::move(target), std::move(readAlpha), std::move(writeAlpha), alpha, duration));
}

Tween Tween::Punch(TweenTarget target, Getter<float> get, Setter<float> set, float strength, float duration,
                   int vibrato, float elasticity) {
    return Start(MakePunch(std::move(target), std::move(get), std::move(set), strength, duration, vibrato,
                           elasticity));
}
Tween Tween::Punch(TweenTarget target, Getter<Vec2> get, Setter<Vec2> set, Vec2 strength, float duration,
                   int vibrato, float elasticity) {
    return Start(MakePunch(std::move(target), std::move(get), std::move(set), strength, duration, vibrato,
                           elasticity));
}
Tween Tween::Punch(TweenTarget target, Getter<Vec3> get, Setter<Vec3> set, Vec3 strength, float duration,
                   int vibrato, float elasticity) {
    return Start(MakePunch(std::move(target), std::move(get), std::move(set), strength, duration, vibrato,
                           elasticity));
}

Tween Tween::Shake(TweenTarget target, Getter<float> get, Setter<float> set, float duration, float strength,
                   int vibrato, float randomness, bool fadeOut) {
    // A single number uses the path's x alone, with planar off; y is dropped.
    std::function<float(Vec2)> scale = [strength](Vec2 p) { return p.x * strength; };
    return Start(MakeShake(std::move(target), std::move(get), std::move(set), duration, false, vibrato,
                           randomness, fadeOut, scale));
}
Tween Tween::Shake(TweenTarget target, Getter<Vec2> get, Setter<Vec2> set, float duration, Vec2 strength,
                   int vibrato, float randomness, bool fadeOut) {
    // Each axis has its own strength, so {3, 0} shakes sideways and leaves y at its start value.
    std::function<Vec2(Vec2)> scale = [strength](Vec2 p) { return Vec2{p.x * strength.x, p.y * strength.y}; };
    return Start(MakeShake(std::move(target), std::move(get), std::move(set), duration, true, vibrato,
                           randomness, fadeOut, scale));
}
Tween Tween::Shake(TweenTarget target, Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength,
                   int vibrato, float randomness, bool fadeOut) {
    // The z offset is 0 whatever strength.z holds: point {0.5, -1} with strength {2, 4, 9} gives
    // {1, -4, 0}.
    std::function<Vec3(Vec2)> scale = [strength](Vec2 p) {
        return Vec3{p.x * strength.x, p.y * strength.y, 0.0f};
    };
    return Start(MakeShake(std::move(target), std::move(get), std::move(set), duration, true, vibrato,
                           randomness, fadeOut, scale));
}

// ---- settings ----

Tween& Tween::SetFromValue(const detail::TweenValue& start) {
    auto node = Node();
    if (!node) return *this;
    // A started node has already taken its start value, so this test comes before SetFrom. Int and
    // fade tweens run on float nodes and therefore take a float here.
    if (node->HasStarted()) {
        LogWarning("tween: start value given after the tween started; ignored");
    } else if (!node->SetFrom(start)) {
        LogError("tween: start value of the wrong kind for this tween; ignored");
    }
    return *this;
}

Tween& Tween::From(float start) {
    return SetFromValue(start);
}
Tween& Tween::From(Vec2 start) {
    return SetFromValue(start);
}
Tween& Tween::From(Vec3 start) {
    return SetFromValue(start);
}
Tween& Tween::From(Color start) {
    return SetFromValue(start);
}

// Unlike From, the settings from here on go to the node even after it has started; a new ease, for
// one, shows from its next step.
Tween& Tween::SetRelative(bool relative) {
    if (auto node = Node()) node->SetRelative(relative);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (auto node = Node()) node->SetEase(ease);
    return *this;
}
Tween& Tween::SetEase(EaseFunction ease) {
    if (auto node = Node()) node->SetEase(std::move(ease));
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto node = Node()) node->SetDelay(seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto node = Node()) node->SetLoops(loops, type);
    return *this;
}
Tween& Tween::SetUpdate(bool realtime) {
    if (auto node = Node()) node->SetRealtime(realtime);
    return *this;
}
// Each callback has one slot: a second call replaces the first callback, and an empty function
// clears it.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto node = Node()) node->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto node = Node()) node->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto node = Node()) node->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto node = Node()) node->onComplete = std::move(callback);
    return *this;
}

// ---- control ----

std::shared_ptr<detail::TweenNode> Tween::TopLevel(const char* action) const {
    auto node = Node();
    // Ended tweens are turned away silently before the nesting test. A sequence's child stays live
    // after its last round, so it still gets the warning.
    if (!node || !node->IsLive()) return nullptr;
    if (node->IsNested()) {
        LogWarning("tween: {} of a tween inside a sequence is refused; control the sequence", action);
        return nullptr;
    }
    return node;
}

void Tween::Pause() {
    if (auto node = TopLevel("pause")) node->SetPaused(true);
}
void Tween::Play() {
    if (auto node = TopLevel("play")) node->SetPaused(false);
}
void Tween::Complete() {
    if (auto node = TopLevel("complete")) node->Complete();
}
void Tween::Kill(bool complete) {
    auto node = TopLevel("kill");
    if (!node) return;
    // Complete has to come first, since a killed node refuses it. The local pointer keeps the node
    // in memory while the callbacks run.
    if (complete) node->Complete();
    node->Kill();
}

bool Tween::IsActive() const {
    auto node = Node();
    // The target is asked directly because a node notices a destroyed target when it next runs;
    // until then IsLive can still be true.
    return node && node->IsLive() && node->Target().IsAlive();
}

bool Tween::IsPlaying() const {
    auto node = Node();
    return IsActive() && !node->IsPaused();
}

// With a delay of 0.5, rounds of 2 seconds and 3 loops, this gives 2, or 6.5 with includeLoops.
double Tween::Duration(bool includeLoops) const {
    auto node = Node();
    if (!node || !node->IsLive()) return 0.0;
    return includeLoops ? node->Span() : node->Duration();
}

} // namespace engine
