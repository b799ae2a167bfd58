/*
 * Offers a gift for watching an advert and pays it only when the advert's callback reports
 * success. Init connects the buttons and writes the amount, and Close disconnects them.
 */
#include "game/puzzle/panel/AdvertGiftPanel.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/ui/PanelChildren.h"

namespace seatwise {

void AdvertGiftPanel::Awake() {
    PanelChildren c(*GetGameObject(), typeName_);
    adBtn_ = c.Get<engine::Button>("Root/ADButton");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    numTmp_ = c.Get<engine::Text>("Root/Reward/Num");
}

void AdvertGiftPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        adBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    if (auto* t = numTmp_.Get()) t->SetText("+" + std::to_string(Num));
}

void AdvertGiftPanel::ADButtonBtnCB() {
    // The answer comes through a callback that may outlive the dialog, so it holds a Ref instead
    // of a bare pointer.
    engine::Ref<AdvertGiftPanel> self(this);
    RewardAdvert::Show(placement_, adBtn_.Get(), [self](bool granted) {
        AdvertGiftPanel* panel = self.Get();
        if (!panel || !granted) return; // no advert, no gift: the dialog stays
        // SetCurrency takes a change, not a new total: Num = 3 adds 3.
        if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(panel->currency_, panel->Num);
        panel->CloseBtnCB();
    });
}

void AdvertGiftPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
