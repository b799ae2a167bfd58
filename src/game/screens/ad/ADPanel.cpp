/*
 * Finds the panel's "Root" child when the panel wakes and closes the panel by its type through
 * UIRoot.
 */
#include "game/screens/ad/ADPanel.h"

#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void ADPanel::Awake() {
    rootTra_ = PanelChildren(*GetGameObject(), kTypeName).Object("Root");
}

void ADPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<ADPanel>(true);
}

} // namespace seatwise
