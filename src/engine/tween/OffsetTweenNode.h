#pragma once
// A tween that moves a value along an offset path around the value it had at
// its start and lands on that value again (internal): punches and shakes.
// The path maps eased progress to an offset and is 0 at both ends.
#include "engine/tween/TypedTweenNode.h"

namespace engine::detail {

template <typename T> class OffsetTweenNode final : public TypedTweenNode<T> {
public:
    using Path = std::function<T(float)>;
    // Called at the start of every round (a shake draws new random points).
    using Prepare = std::function<void()>;

    OffsetTweenNode(TweenTarget target, typename TypedTweenNode<T>::Getter get,
                    typename TypedTweenNode<T>::Setter set, Path path, Prepare prepare = {})
        : TypedTweenNode<T>(std::move(target), std::move(get), std::move(set)), path_(std::move(path)),
          prepare_(std::move(prepare)) {}

protected:
    void Startup() override {
        base_ = this->ReadStart();
        if (prepare_) prepare_();
    }
    void OnRoundStart(int) override {
        if (prepare_) prepare_();
    }
    void Render(int, double raw, double eased) override {
        this->Write(raw <= 0.0 || raw >= 1.0 ? base_ : Add(base_, path_(static_cast<float>(eased))));
    }

private:
    Path path_;
    Prepare prepare_;
    T base_{};
};

} // namespace engine::detail
