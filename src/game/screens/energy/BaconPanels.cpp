/*
 * Closes each energy pop-up by its own type, and leaves the level for home when the player backs
 * out of the empty-energy one.
 */
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/panel/LevelExit.h"
#include "game/screens/energy/BaconBoxPanel.h"
#include "game/screens/energy/BaconEmptyPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void BaconBoxPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<BaconBoxPanel>(true);
}

void BaconEmptyPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<BaconEmptyPanel>(true);
}

void BaconEmptyPanel::BackBtnCB() {
    // Read before the close, so the test doesn't depend on what closing changes.
    const bool inLevel = MainGameControl::Inst() != nullptr;
    CloseBtnCB();
    if (inLevel) LevelExit::GoHome();
}

} // namespace seatwise
