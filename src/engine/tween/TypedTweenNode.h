#pragma once
// What value tweens, punches and shakes share (internal): the getter and
// setter of one value of type T and an optional start given with From.
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenNode.h"

#include <functional>

namespace engine::detail {

template <typename T> class TypedTweenNode : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    TypedTweenNode(TweenTarget target, Getter get, Setter set)
        : TweenNode(std::move(target)), get_(std::move(get)), set_(std::move(set)) {}

    bool SetFrom(const TweenValue& start) override {
        const T* value = std::get_if<T>(&start);
        if (!value) return false;
        from_ = *value;
        hasFrom_ = true;
        return true;
    }

protected:
    // The start given with From, else the value as it is now.
    T ReadStart() const { return hasFrom_ ? from_ : (get_ ? get_() : T{}); }
    void Write(T value) const {
        if (set_) set_(value);
    }

private:
    Getter get_;
    Setter set_;
    T from_{};
    bool hasFrom_ = false;
};

} // namespace engine::detail
