#pragma once
// The lost-level screen after giving up: back home, or the same level again
// at once. A main level lost twice in a row also offers to skip it for an
// advert (SkipPanel).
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
    // Losses of one main level in a row from which the skip is offered.
    static constexpr int kSkipAfterLosses = 2;

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    // Back: home, as its back button (a restart would cost energy).
    void BackKeyCB() override { BackBtnCB(); }

    void BackBtnCB();
    void RestartBtnCB();
    void SkipBtnCB();
    // The skip button is shown (this loss made it two or more in a row on a main level).
    bool IsSkipOffered() const { return skipOffered_; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Button> restartBtn_;
    engine::Ref<engine::Button> skipBtn_;
    PanelButtons buttons_;
    bool skipOffered_ = false;
    bool leaving_ = false;
};

} // namespace seatwise
