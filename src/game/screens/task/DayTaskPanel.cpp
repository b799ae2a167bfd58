/*
 * Looks up the frame's children and wires its close button: Init adds the click handler, Close
 * drops it again, and a click asks UIRoot to close the panel.
 */
#include "game/screens/task/DayTaskPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void DayTaskPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    dayTaskItemImg_ = c.Object("Root/DayTaskItem");
    rootImg_ = c.Get<engine::Image>("Root");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    textTitleTmp_ = c.Get<engine::Text>("Root/Image/Text_Title");
}

void DayTaskPanel::Init() {
    PopupPanel::Init();
    // Cleared first, so a repeated Init does not leave two handlers on the close button.
    buttons_.Clear();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
}

void DayTaskPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

void DayTaskPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<DayTaskPanel>(true);
}

} // namespace seatwise
