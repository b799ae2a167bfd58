/*
 * Closes the dialog under its own type; without a UI root nothing happens.
 */
#include "game/puzzle/panel/NoDiamondPanel.h"

#include "game/ui/UIRoot.h"

namespace seatwise {

void NoDiamondPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<NoDiamondPanel>(true);
}

} // namespace seatwise
