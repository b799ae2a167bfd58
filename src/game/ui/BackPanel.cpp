/*
 * Wires the two buttons in Init and unwires them in Close; both handlers end in the same close
 * through UIRoot and differ in the charge and in the result they report.
 */
#include "game/ui/BackPanel.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void BackPanel::Awake() {
    const PanelChildren c = Children();
    continueBtn_ = c.Get<engine::Button>("Root/Continue");
    backBtn_ = c.Get<engine::Button>("Root/Back");
}

void BackPanel::Init() {
    PopupPanel::Init();
    continueListener_ = Wire(continueBtn_.Get(), &BackPanel::ContinueBtnCB);
    backListener_ = Wire(backBtn_.Get(), &BackPanel::BackBtnCB);
}

void BackPanel::ContinueBtnCB() {
    // Copied out first because closing destroys the panel and CloseCB with it; the local copy can
    // still be called afterwards.
    auto cb = CloseCB;
    CloseBtnCB();
    if (cb) cb(false);
}

void BackPanel::BackBtnCB() {
    // Without a current world nothing is charged, yet the result is still true.
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Coin, -1);
    auto cb = CloseCB;
    CloseBtnCB();
    if (cb) cb(true);
}

void BackPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<BackPanel>(true);
}

void BackPanel::Close() {
    PopupPanel::Close();
    Unwire(continueBtn_.Get(), continueListener_);
    Unwire(backBtn_.Get(), backListener_);
}

} // namespace seatwise
