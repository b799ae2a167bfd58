#pragma once
// What a tween animates: its key (for kill/complete by target) and a liveness
// check. A tween whose target is gone ends quietly before its next step: no
// setter and no callback runs into a destroyed object.
#include "engine/tween/TweenKey.h"

#include <functional>
#include <memory>

namespace engine {

class TweenTarget {
public:
    // No key and no owner: the caller guarantees that whatever the tween touches outlives it.
    TweenTarget() = default;
    // Alive while the object is not destroyed; keyed by the object. A null object is never alive.
    TweenTarget(GameObject* object);
    TweenTarget(GameObject& object) : TweenTarget(&object) {}
    // Alive while the component is not destroyed; keyed by its object.
    TweenTarget(Component* component);
    TweenTarget(Transform& transform);
    // Alive while `owner` is; keyed by `key` (by default the owner's address).
    template <typename T> TweenTarget(const std::weak_ptr<T>& owner, TweenKey key = {}) {
        key_ = key.IsNone() ? TweenKey::Of(owner.lock().get()) : key;
        alive_ = [owner] { return !owner.expired(); };
    }
    template <typename T>
    TweenTarget(const std::shared_ptr<T>& owner, TweenKey key = {})
        : TweenTarget(std::weak_ptr<T>(owner), key) {}
    // A key without an owner to watch (the caller keeps the target alive).
    static TweenTarget Keyed(TweenKey key) {
        TweenTarget t;
        t.key_ = key;
        return t;
    }

    const TweenKey& Key() const { return key_; }
    bool IsAlive() const { return !alive_ || alive_(); }

private:
    TweenKey key_;
    std::function<bool()> alive_;
};

} // namespace engine
