#pragma once
// A tween of one value of type T from a start to an end (internal). The start
// is read through the getter when the tween starts (after its delay) unless
// SetFrom gave one; a relative end is added to that start.
#include "engine/tween/TweenNode.h"

#include <functional>

namespace engine::detail {

template <typename T> class ValueTweenNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweenNode(TweenTarget target, Getter get, Setter set, T end)
        : TweenNode(std::move(target)), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    bool SetFrom(const TweenValue& start) override {
        const T* value = std::get_if<T>(&start);
        if (!value) return false;
        from_ = *value;
        hasFrom_ = true;
        return true;
    }
    void SetRelative(bool relative) override { relative_ = relative; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : (get_ ? get_() : T{});
        finalEnd_ = relative_ ? start_ + end_ : end_;
    }

    void Render(int round, double raw, double eased) override {
        int increments = OuterRound();
        if (GetLoopType() == LoopType::Incremental) increments += round;
        const T delta = finalEnd_ - start_;
        const T from = start_ + delta * static_cast<float>(increments);
        const T to = from + delta;
        // The ends are written exactly, not through the curve, so a tween lands on its value.
        const T value = raw <= 0.0 ? from : raw >= 1.0 ? to : from + delta * static_cast<float>(eased);
        if (set_) set_(value);
    }

private:
    Getter get_;
    Setter set_;
    T end_;
    T from_{};
    T start_{};
    T finalEnd_{};
    bool hasFrom_ = false;
    bool relative_ = false;
};

} // namespace engine::detail
