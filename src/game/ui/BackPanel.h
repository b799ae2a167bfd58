#pragma once
// The leave-level confirmation: "continue" closes it and reports false;
// "back" costs one energy (never below 0), closes it and reports true. While
// it is open the home panel's currency bar (CurrencyBar) is shown in front of
// it; closing puts the bar back as it was.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "game/ui/PopupPanel.h"
#include <functional>

namespace seatwise {

class BackPanel : public engine::Cloneable<BackPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "BackPanel";
    bool ShowsCurrency() const override { return true; }
    BackPanel() = default;
    BackPanel(const BackPanel& other) : engine::Cloneable<BackPanel, PopupPanel>(other) {}

    void Init() override;
    // The opener's result callback: false = continue playing, true = leave.
    void Init(std::function<void(bool)> cb) { CloseCB = std::move(cb); }
    void ContinueBtnCB();
    void BackBtnCB();
    void CloseBtnCB() override;
    // Back: continue, which costs nothing (and tells the asker so).
    void BackKeyCB() override { ContinueBtnCB(); }
    void Close() override;

    std::function<void(bool)> CloseCB;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> continueBtn_;
    engine::Ref<engine::Button> backBtn_;
    engine::ListenerId continueListener_ = 0;
    engine::ListenerId backListener_ = 0;
};

} // namespace seatwise
