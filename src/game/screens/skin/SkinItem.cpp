/*
 * Shows one skin as a row and handles its two presses. Init binds a model and RefreshState redraws
 * whatever can change: the lock, the advert progress and the selection mark. Pressing the row
 * selects an unlocked skin through SkinPanel, while the advert button adds to the skin's count in
 * SkinModel. When an advert completes the unlock, the skin is selected and UnlockNewPanel shows
 * it.
 */
#include "game/screens/skin/SkinItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/SkinItemModel.h"
#include "game/model/SkinModel.h"
#include "game/screens/ad/ADButton.h"
#include "game/screens/skin/SkinPanel.h"
#include "game/screens/skin/UnlockNewPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <fmt/format.h>

namespace seatwise {

void SkinItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    // The select button is on the row object itself, not on a child, so it is fetched directly.
    btn_ = GetGameObject()->GetComponent<engine::Button>();
    if (!btn_) engine::LogError("{}: the row has no button of its own", kTypeName);
    adButtonBtn_ = c.Get<engine::Button>("ADButton");
    adScaleTmp_ = c.Get<engine::Text>("ADButton/Info");
    gradeIconImg_ = c.Get<engine::Image>("GradeIcon");
    iconImg_ = c.Get<engine::Image>("Icon");
    nameTmp_ = c.Get<engine::Text>("Name");
    lockImg_ = c.Get<engine::Image>("Lock");
    lockIconImg_ = c.Get<engine::Image>("Lock/LockIcon");
    lockInfoTmp_ = c.Get<engine::Text>("Lock/LockInfo");
    selectTra_ = c.Object("Select");
}

int SkinItem::ID() const {
    // Zero stands for a row with no model yet.
    return Model ? Model->ID() : 0;
}

// Can be called again to give the row another skin, which is why the old handlers are cleared
// before new ones are added. A null model leaves the widgets as they were.
void SkinItem::Init(SkinItemModel* model) {
    Model = model;
    if (!Model) return;
    if (auto* gradeIconImg = gradeIconImg_.Get()) gradeIconImg->SetSprite(Model->GradeIcon());
    if (auto* nameTmp = nameTmp_.Get()) nameTmp->SetText(Model->Name());
    if (auto* iconImg = iconImg_.Get()) iconImg->SetSprite(Model->Icon());
    // The lock cover carries its own copy of the picture.
    if (auto* lockIconImg = lockIconImg_.Get()) lockIconImg->SetSprite(Model->Icon());
    buttons_.Clear();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        btn_.Get(), [this] { BtnCB(); }, *this);
    RefreshState();
}

std::string SkinItem::LockText(const SkinItemModel& model) {
    // A New Year skin has no countdown to show. For the others the remaining count goes into the
    // text, so 3 gives "3局后解锁".
    if (model.UnlockType() == SkinUnlockType::NewYear) return "新年活动解锁";
    return fmt::format("{}局后解锁", model.RemainTime());
}

// A season skin unlocks only by an explicit unlock, and a skin under its lock cannot be watched
// toward yet: the button shows only where an advert counts.
bool SkinItem::CanWatchAdvert(const SkinItemModel& model) {
    return !model.IsUnlock() && model.IsCanUnlock();
}

void SkinItem::RefreshState() {
    if (!Model) return;
    const bool locked = !Model->IsUnlock();
    // A locked skin shows either the lock cover or the advert button, never both: the cover while
    // it cannot be unlocked yet, the button once it can. An unlocked skin shows neither.
    SetActive(lockImg_, locked && !Model->IsCanUnlock());
    if (auto* lockInfoTmp = lockInfoTmp_.Get()) lockInfoTmp->SetText(LockText(*Model));
    SetActive(adButtonBtn_, CanWatchAdvert(*Model));
    if (auto* adScaleTmp = adScaleTmp_.Get())
        adScaleTmp->SetText(fmt::format("{} / {}", Model->UseADNum(), Model->NeedADNum()));
    SetActive(selectTra_, Model->IsSelect());
}

void SkinItem::ADButtonBtnCB() {
    // Checked again at the press, because the model may have changed since the row was last drawn.
    if (!Model || !CanWatchAdvert(*Model) || !adButtonBtn_) return;
    ADButton* advert = adButtonBtn_.Get()->GetGameObject()->GetComponent<ADButton>();
    if (!advert) {
        engine::LogError("{}: \"ADButton\" has no ADButton; no advert asked", kTypeName);
        return;
    }
    const std::string placement = BaseSkinTypeName(Model->SkinType()) + "skin" + std::to_string(Model->ID());
    engine::Ref<SkinItem> self(this);
    engine::Ref<ADButton> button(advert);
    advert->ShowRewardAD(placement, [self, button](bool granted) {
        SkinItem* item = self.Get();
        if (!item || !item->Model) return;
        if (granted) {
            SkinModel* skins = DataContral::Skin();
            // The count goes up before RefreshState, so the row shows the new number and IsUnlock
            // below already reflects this advert.
            if (skins) skins->AddADNum(item->Model->SkinType(), item->Model->ID());
            item->RefreshState();
            UIRoot* ui = UIRoot::Inst();
            SkinPanel* panel = ui ? ui->Get<SkinPanel>() : nullptr;
            // The skin was still locked when the button was pressed, so being unlocked now means
            // it has just been won. If SkinPanel has closed, the count is still saved but nothing
            // is selected or celebrated.
            if (panel && item->Model->IsUnlock()) {
                panel->SelectSkin(item->Model->SkinType(), item->Model->ID());
                item->CelebrateUnlock(*panel);
            }
            // Saved last, so that the save includes the selection as well as the count.
            DataContral::SaveData();
        }
        // A ticket raises no advert-state event: the button looks again itself, so it stays usable.
        if (ADButton* b = button.Get()) b->ChackBtnState();
    });
}

// The new skin's picture shakes off its lock and flies to its kind's tab.
void SkinItem::CelebrateUnlock(const SkinPanel& panel) {
    UIRoot* ui = UIRoot::Inst();
    UnlockNewPanel* show = ui ? ui->Add<UnlockNewPanel>() : nullptr;
    if (!show || !Model) return;
    engine::Button* tab = panel.TabOf(Model->SkinType());
    // If the panel has no tab for this kind, the target is the zero position.
    const engine::Vec3 to = tab ? tab->GetTransform()->Position() : engine::Vec3{};
    show->Init(Model->Name(), Model->Icon(), to, nullptr);
}

void SkinItem::BtnCB() {
    // A locked skin cannot be selected, and pressing the one already selected does nothing.
    if (!Model || !Model->IsUnlock() || Model->IsSelect()) return;
    UIRoot* ui = UIRoot::Inst();
    if (SkinPanel* panel = ui ? ui->Get<SkinPanel>() : nullptr)
        panel->SelectSkin(Model->SkinType(), Model->ID());
}

void SkinItem::OnDestroy() {
    // Both handlers capture this row and must be gone before it is.
    buttons_.Clear();
}

} // namespace seatwise
