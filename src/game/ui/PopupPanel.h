#pragma once
// A pop-up dialog: on Init it plays "PopUp", fades its "BackGround" in from
// alpha 0 to the resource's alpha over 0.5 s, punches "Root" when
// IsChangeSize, and closes itself (BackgroundBtnCB: CloseBtnCB) when the
// background is tapped.
#include "engine/ui/events/CallbackList.h"
#include "game/ui/BasePanel.h"

namespace seatwise {

class PopupPanel : public BasePanel {
public:
    bool IsChangeSize = true;
    void Init() override;
    void Close() override;
    // A tap on the background around the dialog.
    virtual void BackgroundBtnCB() { CloseBtnCB(); }

protected:
    PopupPanel() = default;
    PopupPanel(const PopupPanel& other) : BasePanel(other), IsChangeSize(other.IsChangeSize) {}

private:
    engine::ListenerId backgroundListener_ = 0;
    engine::Ref<engine::Button> background_;
};

} // namespace seatwise
