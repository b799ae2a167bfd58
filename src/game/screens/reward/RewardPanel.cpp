/*
 * Displays credited amounts and, once dismissed, plays their arrival. The two-argument Init stores
 * the amounts and fills the blocks, and ShowOnClose can add further ones. CloseBtnCB copies all it
 * needs out of the panel, closes it, then starts the flights over whichever panel FrontBody finds.
 */
#include "game/screens/reward/RewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioControl.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"

#include <cmath>

namespace seatwise {

void RewardPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootTra_ = c.Object("Root");
    topTra_ = c.Object("Root/Top");
    listTra_ = c.Object("Root/Top/List");
    coinImg_ = c.Object("Root/Top/List/Coin");
    coinNumTmp_ = c.Get<engine::Text>("Root/Top/List/Coin/CoinNum");
    diamondImg_ = c.Object("Root/Top/List/Diamond");
    diamondNumTmp_ = c.Get<engine::Text>("Root/Top/List/Diamond/DiamondNum");
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
}

void RewardPanel::Init() {
    PopupPanel::Init();
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("许多弹窗", 0, 1, 1);
    SetActive(adButtonBtn_, false);
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
}

void RewardPanel::Init(float coinNum, float diamondNum) {
    CoinNum = coinNum;
    DiamondNum = diamondNum;
    if (engine::Text* coinNumTmp = coinNumTmp_.Get())
        coinNumTmp->SetText(std::to_string(std::lround(coinNum)));
    if (engine::Text* diamondNumTmp = diamondNumTmp_.Get())
        diamondNumTmp->SetText(std::to_string(std::lround(diamondNum)));
    if (engine::GameObject* coinImg = coinImg_.Get()) coinImg->SetActive(coinNum > 0);
    if (engine::GameObject* diamondImg = diamondImg_.Get()) diamondImg->SetActive(diamondNum > 0);
}

// The amounts were credited before the panel opened; the flights show them arriving.
void RewardPanel::CloseBtnCB() {
    // The positions and amounts are read before the close, since the panel and its blocks may be
    // gone afterwards. Nothing below the close may use a member of this panel.
    const engine::Vec3 coinFrom = coinImg_.Get() ? coinImg_.Get()->GetTransform().Position() : engine::Vec3{};
    const engine::Vec3 diamondFrom =
        diamondImg_.Get() ? diamondImg_.Get()->GetTransform().Position() : engine::Vec3{};
    const auto coin = static_cast<std::int32_t>(std::lround(CoinNum));
    const auto diamond = static_cast<std::int32_t>(std::lround(DiamondNum));
    const engine::Vec3 othersFrom =
        listTra_.Get() ? listTra_.Get()->GetTransform().Position() : engine::Vec3{};
    const std::vector<RewardAmount> others = std::move(others_);
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<RewardPanel>(true);
    // Looked up after the close, so that this panel, once pending destruction, is passed over.
    engine::GameObject* front = FrontBody();
    // Coins and diamonds go in separate calls because each starts from its own block; the other
    // amounts share the list's position.
    if (coin > 0) RewardGrant::Show({{CurrencyType::Coin, coin}}, coinFrom, front);
    if (diamond > 0) RewardGrant::Show({{CurrencyType::Diamond, diamond}}, diamondFrom, front);
    if (!others.empty()) RewardGrant::Show(others, othersFrom, front);
}

engine::GameObject* RewardPanel::FrontBody() {
    const UIRoot* ui = UIRoot::Inst();
    if (!ui) return nullptr;
    const std::vector<std::string> open = ui->OpenPanelNames();
    // Walks the open names from the end and takes the first panel that is staying, uncovered and
    // active. With Shop then RewardPanel open and RewardPanel pending destruction, the result is
    // the "Root" of Shop.
    for (auto name = open.rbegin(); name != open.rend(); ++name) {
        const BasePanel* panel = ui->GetPanelByName(*name);
        if (panel && !panel->IsDestroyPending() && !ui->IsCovered(*panel) &&
            panel->GetGameObject()->IsActiveSelf())
            return panel->GetGameObject()->Find("Root");
    }
    return nullptr;
}

void RewardPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
