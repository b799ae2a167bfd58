#pragma once
// Owns the playing tweens and advances them once per frame. The most
// recently constructed runner that is still alive is the current one: new
// tweens join it and Tweens:: works on it. A TweenSystem drives a runner from
// an App's frame loop; tests may also call Update themselves.
//
// Tweens that start during an update (from a callback) are first advanced by
// the next update; tweens killed during an update take no further step.
#include "engine/platform/Random.h"
#include "engine/tween/TweenKey.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TweenNode;
}

class TweenRunner {
public:
    // `seed` drives the shakes' randomness.
    explicit TweenRunner(std::uint64_t seed = 0x7EE4'2026'0000'0001ull);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner* Current();

    // Advances scaled tweens by `scaledDt` and real-time ones by `unscaledDt` seconds. A call from inside
    // an update is refused with an error.
    void Update(double scaledDt, double unscaledDt);

    // Tweens and sequences started on `key` (not the ones inside a sequence). Return how many were reached.
    int Kill(TweenKey key, bool complete = false);
    int Complete(TweenKey key);
    int KillAll(bool complete = false);
    bool IsTweening(TweenKey key) const;
    // Live tweens at top level.
    std::size_t ActiveCount() const;

    Random& GetRandom() { return random_; }

    // Takes a new tween (Tween and Sequence call this).
    void Add(std::shared_ptr<detail::TweenNode> node);

private:
    template <typename F> int ForEachOn(TweenKey key, F&& action);
    void Compact();

    std::vector<std::shared_ptr<detail::TweenNode>> nodes_;
    Random random_;
    bool updating_ = false;
};

} // namespace engine
