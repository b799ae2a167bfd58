/*
 * Grants diamonds for watching an advert, as often as the player asks. Init raises the currency
 * bar and wires the buttons, ADButtonBtnCB grants from the advert's callback, and Close undoes
 * what Init set up.
 */
#include "game/screens/shop/DiamondPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void DiamondPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    numTmp_ = c.Get<engine::Text>("Root/Num");
}

void DiamondPanel::Init() {
    PopupPanel::Init();
    bar_.BringToFront();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    // Written once here, while the grant reads Num when the advert ends, so Num must be set before
    // Init for the two to agree.
    if (engine::Text* numTmp = numTmp_.Get()) numTmp->SetText("X" + std::to_string(Num));
}

void DiamondPanel::ADButtonBtnCB() {
    // The callback holds a Ref rather than a bare pointer, because the panel may be destroyed
    // while the advert runs.
    engine::Ref<DiamondPanel> self(this);
    RewardAdvert::Show(kPlacement, adButtonBtn_.Get(), [self](bool granted) {
        DiamondPanel* panel = self.Get();
        if (!panel || !granted) return;
        const engine::Vec3 from = panel->adButtonBtn_.Get()
                                      ? panel->adButtonBtn_.Get()->GetTransform()->Position()
                                      : engine::Vec3{};
        RewardGrant::Grant({{CurrencyType::Diamond, panel->Num}}, from,
                           panel->rootImg_.Get() ? panel->rootImg_.Get()->GetGameObject() : nullptr);
    });
}

void DiamondPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<DiamondPanel>(true);
}

void DiamondPanel::Close() {
    PopupPanel::Close();
    // Pairs with BringToFront in Init; without it the counters would stay in front after the panel
    // closes.
    bar_.Restore();
    buttons_.Clear();
}

} // namespace seatwise
