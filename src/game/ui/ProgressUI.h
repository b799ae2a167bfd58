#pragma once
// A progress bar with a fast bar and a trailing bar that catches up in
// 0.15 s, an optional "full" marker shown exactly at 1, and a "current/max"
// caption.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include <string>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace seatwise {

class ProgressUI : public engine::Cloneable<ProgressUI> {
public:
    static constexpr const char* kTypeName = "ProgressUI";
    ProgressUI() = default;
    ProgressUI(const ProgressUI& other)
        : engine::Cloneable<ProgressUI>(other), IsShowFull(other.IsShowFull) {}

    bool IsShowFull = false;
    bool IsInit = false;

    void RefreshValue(float value);
    void RefreshValue(float current, float max);
    void SetInfo(const std::string& text);

    engine::Slider* Fast() const;
    engine::Slider* Slow() const;
    engine::Image* Full() const;

protected:
    void Awake() override { FindChildren(); }

private:
    void FindChildren();
    engine::Ref<engine::Slider> fast_;
    engine::Ref<engine::Slider> slow_;
    engine::Ref<engine::Image> full_;
    engine::Ref<engine::Text> scale_;
    engine::Ref<engine::Text> lv_;
};

} // namespace seatwise
