#pragma once
// A short message: the text slides up and fades in over 0.8 s, stays until
// 1.8 s, then the panel closes and runs the callback. A tap anywhere closes it
// at once, and then the callback is not run.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/events/CallbackList.h"
#include "game/ui/BasePanel.h"
#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace seatwise {

class TipPanel : public engine::Cloneable<TipPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "TipPanel";
    static constexpr float kShowTime = 1.8f;
    TipPanel() = default;
    TipPanel(const TipPanel& other) : engine::Cloneable<TipPanel, BasePanel>(other) {}

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    void Show(const std::string& text, std::function<void()> cb = nullptr);
    using BasePanel::Show;

protected:
    void Awake() override;

private:
    engine::Routine ShowRoutine(std::function<void()> cb);
    engine::Ref<engine::GameObject> showImg_;
    engine::Ref<engine::Image> tipImg_;
    engine::Ref<engine::Text> infoTmp_;
    engine::Ref<engine::Button> closeBtn_;
    engine::ListenerId closeListener_ = 0;
};

} // namespace seatwise
