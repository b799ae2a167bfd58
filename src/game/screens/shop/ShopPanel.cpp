#include "game/screens/shop/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/screens/reward/LaBaBoxPanel.h"
#include "game/screens/shop/DiamondPanel.h"
#include "game/screens/shop/ShopRewardItem.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void ShopPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    RootImg = c.Get<engine::Image>("Root");
    TitleImg = c.Object("Root/Title");
    CloseBtn = c.Get<engine::Button>("Root/Close");
    ItemListTra = c.Object("Root/ItemList");
    ShopRewardItemImg = c.Object("Root/ItemList/ShopRewardItem");
    FreeDiamondBtn = c.Optional<engine::Button>("Root/ItemList/FreeDiamond/Go");
    LaBaBtn = c.Optional<engine::Button>("Root/ItemList/LaBa/Go");
    LaBaLabelTmp = c.Optional<engine::Text>("Root/ItemList/LaBa/Go/Label");
    for (std::size_t i = 0; ItemListTra && i < ItemListTra->ChildCount(); ++i) {
        engine::GameObject* row = ItemListTra->GetChild(i);
        if (!row->IsActiveSelf()) continue;
        if (auto* item = row->GetComponent<ShopRewardItem>()) ItemList.emplace_back(item);
    }
}

void ShopPanel::Init() {
    PopupPanel::Init();
    bar_.BringToFront();
    buttons_.Add(
        CloseBtn, [this] { CloseBtnCB(); }, *this);
    buttons_.Add(
        FreeDiamondBtn,
        [] {
            if (UIRoot* ui = UIRoot::Inst()) ui->Add<DiamondPanel>();
        },
        *this);
    buttons_.Add(
        LaBaBtn,
        [] {
            if (UIRoot* ui = UIRoot::Inst(); ui && LaBaBoxPanel::IsFreeToday()) ui->Add<LaBaBoxPanel>();
        },
        *this);
    for (const auto& item : ItemList)
        if (ShopRewardItem* row = item.Get()) row->Init();
    RefreshLaBa();
}

// The slot box row follows the day's spin (taken over the shop, or the day turning).
void ShopPanel::Update() {
    RefreshLaBa();
}

void ShopPanel::RefreshLaBa() {
    if (!LaBaBtn) return;
    const int free = LaBaBoxPanel::IsFreeToday() ? 1 : 0;
    if (free == laBaFree_) return;
    laBaFree_ = free;
    LaBaBtn->SetInteractable(free == 1);
    if (LaBaLabelTmp) LaBaLabelTmp->SetText(free ? kLaBaReady : kLaBaDone);
}

void ShopPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<ShopPanel>(true);
}

void ShopPanel::Close() {
    PopupPanel::Close();
    bar_.Restore();
    buttons_.Clear();
}

} // namespace seatwise
