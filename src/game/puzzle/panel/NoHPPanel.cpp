#include "game/puzzle/panel/NoHPPanel.h"

#include "game/screens/MainPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

MainPanel* Home() {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->Get<MainPanel>() : nullptr;
}

} // namespace

void NoHPPanel::Init() {
    AdvertGiftPanel::Init();
    if (MainPanel* home = Home()) home->ShowCurrency();
}

void NoHPPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<NoHPPanel>(true);
}

void NoHPPanel::Close() {
    AdvertGiftPanel::Close();
    // The counters go back behind the home panel's own layer, still shown.
    if (MainPanel* home = Home()) home->HideCurrency(false);
}

} // namespace seatwise
