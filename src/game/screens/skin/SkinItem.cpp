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
    Btn = GetGameObject()->GetComponent<engine::Button>();
    if (!Btn) engine::LogError("{}: the row has no button of its own", kTypeName);
    ADButtonBtn = c.Get<engine::Button>("ADButton");
    ADScaleTmp = c.Get<engine::Text>("ADButton/Info");
    GradeIconImg = c.Get<engine::Image>("GradeIcon");
    IconImg = c.Get<engine::Image>("Icon");
    NameTmp = c.Get<engine::Text>("Name");
    LockImg = c.Get<engine::Image>("Lock");
    LockIconImg = c.Get<engine::Image>("Lock/LockIcon");
    LockInfoTmp = c.Get<engine::Text>("Lock/LockInfo");
    SelectTra = c.Object("Select");
}

int SkinItem::ID() const {
    return Model ? Model->ID() : 0;
}

void SkinItem::Init(SkinItemModel* model) {
    Model = model;
    if (!Model) return;
    if (GradeIconImg) GradeIconImg->SetSprite(Model->GradeIcon());
    if (NameTmp) NameTmp->SetText(Model->Name());
    if (IconImg) IconImg->SetSprite(Model->Icon());
    if (LockIconImg) LockIconImg->SetSprite(Model->Icon());
    buttons_.Clear();
    buttons_.Add(
        ADButtonBtn, [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        Btn, [this] { BtnCB(); }, *this);
    RefreshState();
}

std::string SkinItem::LockText(const SkinItemModel& model) {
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
    SetActive(LockImg, locked && !Model->IsCanUnlock());
    if (LockInfoTmp) LockInfoTmp->SetText(LockText(*Model));
    SetActive(ADButtonBtn, CanWatchAdvert(*Model));
    if (ADScaleTmp) ADScaleTmp->SetText(fmt::format("{} / {}", Model->UseADNum(), Model->NeedADNum()));
    if (engine::GameObject* select = SelectTra) select->SetActive(Model->IsSelect());
}

void SkinItem::ADButtonBtnCB() {
    if (!Model || !CanWatchAdvert(*Model) || !ADButtonBtn) return;
    ADButton* advert = ADButtonBtn->GetGameObject()->GetComponent<ADButton>();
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
            if (skins) skins->AddADNum(item->Model->SkinType(), item->Model->ID());
            item->RefreshState();
            UIRoot* ui = UIRoot::Inst();
            SkinPanel* panel = ui ? ui->Get<SkinPanel>() : nullptr;
            if (panel && item->Model->IsUnlock()) {
                panel->SelectSkin(item->Model->SkinType(), item->Model->ID());
                item->CelebrateUnlock(*panel);
            }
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
    const engine::Vec3 to = tab ? tab->GetTransform()->Position() : engine::Vec3{};
    show->Init(Model->Name(), Model->Icon(), to, nullptr);
}

void SkinItem::BtnCB() {
    if (!Model || !Model->IsUnlock() || Model->IsSelect()) return;
    UIRoot* ui = UIRoot::Inst();
    if (SkinPanel* panel = ui ? ui->Get<SkinPanel>() : nullptr)
        panel->SelectSkin(Model->SkinType(), Model->ID());
}

void SkinItem::OnDestroy() {
    buttons_.Clear();
}

} // namespace seatwise
