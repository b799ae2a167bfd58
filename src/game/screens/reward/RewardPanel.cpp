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
    RootTra = c.Object("Root");
    TopTra = c.Object("Root/Top");
    ListTra = c.Object("Root/Top/List");
    CoinImg = c.Object("Root/Top/List/Coin");
    CoinNumTmp = c.Get<engine::Text>("Root/Top/List/Coin/CoinNum");
    DiamondImg = c.Object("Root/Top/List/Diamond");
    DiamondNumTmp = c.Get<engine::Text>("Root/Top/List/Diamond/DiamondNum");
    ADButtonBtn = c.Get<engine::Button>("Root/ADButton");
    CloseBtn = c.Get<engine::Button>("Root/Close");
}

void RewardPanel::Init() {
    PopupPanel::Init();
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("许多弹窗", 0, 1, 1);
    SetActive(ADButtonBtn, false);
    buttons_.Add(
        CloseBtn, [this] { CloseBtnCB(); }, *this);
}

void RewardPanel::Init(float coinNum, float diamondNum) {
    CoinNum = coinNum;
    DiamondNum = diamondNum;
    if (CoinNumTmp) CoinNumTmp->SetText(std::to_string(std::lround(coinNum)));
    if (DiamondNumTmp) DiamondNumTmp->SetText(std::to_string(std::lround(diamondNum)));
    if (CoinImg) CoinImg->SetActive(coinNum > 0);
    if (DiamondImg) DiamondImg->SetActive(diamondNum > 0);
}

// The amounts were credited before the panel opened; the flights show them arriving.
void RewardPanel::CloseBtnCB() {
    const engine::Vec3 coinFrom = CoinImg ? CoinImg->GetTransform().Position() : engine::Vec3{};
    const engine::Vec3 diamondFrom = DiamondImg ? DiamondImg->GetTransform().Position() : engine::Vec3{};
    const auto coin = static_cast<std::int32_t>(std::lround(CoinNum));
    const auto diamond = static_cast<std::int32_t>(std::lround(DiamondNum));
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<RewardPanel>(true);
    if (coin > 0) RewardGrant::Show({{CurrencyType::Coin, coin}}, coinFrom, nullptr);
    if (diamond > 0) RewardGrant::Show({{CurrencyType::Diamond, diamond}}, diamondFrom, nullptr);
}

void RewardPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
