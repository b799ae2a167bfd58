/*
 * Offers one skin for one advert. After Init wires the buttons, SetSkin supplies the skin, and the
 * advert button does nothing until it has. A granted advert unlocks and selects the skin and then
 * closes the panel; Back closes it without changing anything.
 */
#include "game/screens/skin/FreeSkinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/SkinItemModel.h"
#include "game/model/SkinModel.h"
#include "game/screens/ad/ADButton.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void FreeSkinPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    nameTmp_ = c.Get<engine::Text>("Root/Name");
    adScaleTmp_ = c.Get<engine::Text>("Root/ADScale");
    infoTmp_ = c.Get<engine::Text>("Root/Info");
    iconImg_ = c.Get<engine::Image>("Root/Icon");
    backBtn_ = c.Get<engine::Button>("Root/Back");
}

void FreeSkinPanel::Init() {
    PopupPanel::Init();
    // Clearing first keeps a repeated Init from attaching each handler twice.
    buttons_.Clear();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
}

// The texts of the offer are the prefab's; the picture is the skin's.
void FreeSkinPanel::SetSkin(SkinItemModel* model) {
    // Only the pointer is kept, so the model must stay alive for as long as the panel can use it.
    SkinItem_ = model;
    if (model && iconImg_) iconImg_.Get()->SetSprite(model->Icon());
}

void FreeSkinPanel::ADButtonBtnCB() {
    if (!SkinItem_ || !adButtonBtn_) return;
    ADButton* advert = adButtonBtn_.Get()->GetGameObject()->GetComponent<ADButton>();
    if (!advert) {
        engine::LogError("{}: \"Root/ADButton\" has no ADButton; no advert asked", kTypeName);
        return;
    }
    // The kind, "skintip" and the ID are joined, so ID 12 ends in "skintip12".
    const std::string placement =
        BaseSkinTypeName(SkinItem_->SkinType()) + "skintip" + std::to_string(SkinItem_->ID());
    engine::Ref<FreeSkinPanel> self(this);
    advert->ShowRewardAD(placement, [self](bool granted) {
        FreeSkinPanel* panel = self.Get();
        // The panel may have closed while the advert ran, and an advert that was not granted
        // leaves the offer open for another try.
        if (!panel || !granted || !panel->SkinItem_) return;
        if (SkinModel* skins = DataContral::Skin()) {
            // Unlocked before it is selected, so the selected skin is one the player owns.
            skins->UnlockItem(panel->SkinItem_->SkinType(), panel->SkinItem_->ID());
            skins->Select(panel->SkinItem_->SkinType(), panel->SkinItem_->ID());
        }
        panel->CloseBtnCB(); // closing saves the unlock
    });
}

void FreeSkinPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<FreeSkinPanel>(true);
}

void FreeSkinPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
