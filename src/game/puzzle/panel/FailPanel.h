#pragma once
// The lost-level screen after giving up: back home, or the same level again
// at once.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
}

namespace seatwise {

class FailPanel : public engine::Cloneable<FailPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "FailPanel";

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    // Back: home, as its back button (a restart would cost energy).
    void BackKeyCB() override { BackBtnCB(); }

    void BackBtnCB();
    void RestartBtnCB();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Button> restartBtn_;
    PanelButtons buttons_;
    bool leaving_ = false;
};

} // namespace seatwise
