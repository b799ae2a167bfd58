/*
 * Lists the shop's reward rows and opens the free diamond panel and the slot box. Awake gathers
 * the rows, and Init wires the buttons and initialises each row. RefreshLaBa keeps the slot box
 * button in step with LaBaBoxPanel::IsFreeToday, called once from Init and then from Update.
 */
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
    rootImg_ = c.Get<engine::Image>("Root");
    titleImg_ = c.Object("Root/Title");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    itemListTra_ = c.Object("Root/ItemList");
    shopRewardItemImg_ = c.Object("Root/ItemList/ShopRewardItem");
    freeDiamondBtn_ = c.Optional<engine::Button>("Root/ItemList/FreeDiamond/Go");
    laBaBtn_ = c.Optional<engine::Button>("Root/ItemList/LaBa/Go");
    laBaLabelTmp_ = c.Optional<engine::Text>("Root/ItemList/LaBa/Go/Label");
    for (std::size_t i = 0; itemListTra_.Get() && i < itemListTra_.Get()->ChildCount(); ++i) {
        engine::GameObject* row = itemListTra_.Get()->GetChild(i);
        // Rows inactive at this moment are left out of ItemList, so Init won't set them up even if
        // they are shown later.
        if (!row->IsActiveSelf()) continue;
        if (auto* item = row->GetComponent<ShopRewardItem>()) ItemList.emplace_back(item);
    }
}

void ShopPanel::Init() {
    PopupPanel::Init();
    bar_.BringToFront();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    buttons_.Add(
        freeDiamondBtn_.Get(),
        [] {
            if (UIRoot* ui = UIRoot::Inst()) ui->Add<DiamondPanel>();
        },
        *this);
    buttons_.Add(
        laBaBtn_.Get(),
        [] {
            // The day is tested again at the press, so the box opens only if the spin is still
            // free then, whatever the button last showed.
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
    if (!laBaBtn_.Get()) return;
    const int free = LaBaBoxPanel::IsFreeToday() ? 1 : 0;
    // Called on each update, so it stops here unless the state has changed, and the button and
    // label aren't rewritten for nothing.
    if (free == laBaFree_) return;
    laBaFree_ = free;
    laBaBtn_.Get()->SetInteractable(free == 1);
    if (engine::Text* laBaLabelTmp = laBaLabelTmp_.Get())
        laBaLabelTmp->SetText(free ? kLaBaReady : kLaBaDone);
}

void ShopPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<ShopPanel>(true);
}

void ShopPanel::Close() {
    PopupPanel::Close();
    // Puts back the counters raised by BringToFront in Init.
    bar_.Restore();
    buttons_.Clear();
}

} // namespace seatwise
