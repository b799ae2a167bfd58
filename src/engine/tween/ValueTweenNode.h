#pragma once
// A tween of one value of type T from a start to an end (internal). The start
// is read through the getter when the tween starts (after its delay) unless
// From gave one; a relative end is added to that start.
#include "engine/tween/TypedTweenNode.h"

namespace engine::detail {

template <typename T> class ValueTweenNode final : public TypedTweenNode<T> {
public:
    ValueTweenNode(TweenTarget target, typename TypedTweenNode<T>::Getter get,
                   typename TypedTweenNode<T>::Setter set, T end)
        : TypedTweenNode<T>(std::move(target), std::move(get), std::move(set)), end_(end) {}

    void SetRelative(bool relative) override { relative_ = relative; }

protected:
    void Startup() override {
        start_ = this->ReadStart();
        finalEnd_ = relative_ ? Add(start_, end_) : end_;
    }

    void Render(int round, double raw, double eased) override {
        int increments = this->OuterRound();
        if (this->GetLoopType() == LoopType::Incremental) increments += round;
        const T delta = Sub(finalEnd_, start_);
        const T from = Add(start_, Scale(delta, static_cast<float>(increments)));
        const T to = Add(from, delta);
        // The ends are written exactly, not through the curve, so a tween lands on its value.
        this->Write(raw <= 0.0 ? from : raw >= 1.0 ? to : Add(from, Scale(delta, static_cast<float>(eased))));
    }

private:
    T end_;
    T start_{};
    T finalEnd_{};
    bool relative_ = false;
};

} // namespace engine::detail
