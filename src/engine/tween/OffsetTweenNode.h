#pragma once
// A tween that moves a value along an offset path around the value it had at
// its start and lands on that value again (internal): punches and shakes.
// The path maps eased progress to an offset and is 0 at both ends.
#include "engine/tween/TweenNode.h"

#include <functional>

namespace engine::detail {

template <typename T> class OffsetTweenNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Path = std::function<T(float)>;
    // Called at the start of every round (a shake draws new random points).
    using Prepare = std::function<void()>;

    OffsetTweenNode(TweenTarget target, Getter get, Setter set, Path path, Prepare prepare = {})
        : TweenNode(std::move(target)), get_(std::move(get)), set_(std::move(set)), path_(std::move(path)),
          prepare_(std::move(prepare)) {}

    bool SetFrom(const TweenValue& start) override {
        const T* value = std::get_if<T>(&start);
        if (!value) return false;
        from_ = *value;
        hasFrom_ = true;
        return true;
    }

protected:
    void Startup() override {
        base_ = hasFrom_ ? from_ : (get_ ? get_() : T{});
        if (prepare_) prepare_();
    }
    void OnRoundStart(int) override {
        if (prepare_) prepare_();
    }
    void Render(int, double raw, double eased) override {
        const T value = raw <= 0.0 || raw >= 1.0 ? base_ : base_ + path_(static_cast<float>(eased));
        if (set_) set_(value);
    }

private:
    Getter get_;
    Setter set_;
    Path path_;
    Prepare prepare_;
    T from_{};
    T base_{};
    bool hasFrom_ = false;
};

} // namespace engine::detail
