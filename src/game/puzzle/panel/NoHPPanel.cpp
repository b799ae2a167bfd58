#include "game/puzzle/panel/NoHPPanel.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/screens/MainPanel.h"
#include "game/screens/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void NoHPPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    adBtn_ = c.Get<engine::Button>("Root/ADButton");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    numTmp_ = c.Get<engine::Text>("Root/Reward/Num");
}

void NoHPPanel::Init() {
    PopupPanel::Init();
    UIRoot* ui = UIRoot::Inst();
    if (MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr) home->ShowCurrency();
    buttons_.Add(adBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    if (auto* t = numTmp_.Get()) t->SetText("+" + std::to_string(Num));
}

void NoHPPanel::ADButtonBtnCB() {
    engine::Ref<NoHPPanel> self(this);
    RewardAdvert::Show(kPlacement, adBtn_.Get(), [self](bool granted) {
        NoHPPanel* panel = self.Get();
        if (!panel || !granted) return; // no advert, no energy: the dialog stays
        if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Coin, panel->Num);
        panel->CloseBtnCB();
    });
}

void NoHPPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<NoHPPanel>(true);
}

void NoHPPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
    // The counters go back behind the home panel's own layer, still shown.
    UIRoot* ui = UIRoot::Inst();
    if (MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr) home->HideCurrency(false);
}

} // namespace seatwise
