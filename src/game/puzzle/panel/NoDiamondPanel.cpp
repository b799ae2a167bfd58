#include "game/puzzle/panel/NoDiamondPanel.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/screens/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void NoDiamondPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    adBtn_ = c.Get<engine::Button>("Root/ADButton");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    numTmp_ = c.Get<engine::Text>("Root/Reward/Num");
}

void NoDiamondPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(adBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    if (auto* t = numTmp_.Get()) t->SetText("+" + std::to_string(Num));
}

void NoDiamondPanel::ADButtonBtnCB() {
    engine::Ref<NoDiamondPanel> self(this);
    RewardAdvert::Show(kPlacement, adBtn_.Get(), [self](bool granted) {
        NoDiamondPanel* panel = self.Get();
        if (!panel || !granted) return;
        if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Diamond, panel->Num);
        panel->CloseBtnCB();
    });
}

void NoDiamondPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<NoDiamondPanel>(true);
}

void NoDiamondPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
