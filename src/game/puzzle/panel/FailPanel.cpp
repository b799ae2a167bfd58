#include "game/puzzle/panel/FailPanel.h"

#include "game/model/DataContral.h"
#include "game/model/PlayerModel.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/SkipPanel.h"
#include "game/screens/energy/BaconEmptyPanel.h"

#include "engine/ui/widgets/Button.h"
#include "game/puzzle/panel/LevelExit.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void FailPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    c.Object("Root/Game_Fail");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    restartBtn_ = c.Get<engine::Button>("Root/Restart");
    skipBtn_ = c.Get<engine::Button>("Root/Skip");
}

void FailPanel::Init() {
    BasePanel::Init();
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    buttons_.Add(
        restartBtn_.Get(), [this] { RestartBtnCB(); }, *this);
    buttons_.Add(
        skipBtn_.Get(), [this] { SkipBtnCB(); }, *this);
    // The panel opens once per level given up: count the loss, and offer the skip from the second
    // loss of the same main level in a row.
    PlayerModel* player = DataContral::Player().get();
    if (player && LevelExit::CurrentLevelType() == LevelType::Main)
        skipOffered_ = player->CountMainLoss(DataContral::CurrentLevel()) >= kSkipAfterLosses;
    if (engine::Button* skip = skipBtn_.Get()) skip->GetGameObject()->SetActive(skipOffered_);
    RewardAdvert::OfferInterstitial();
}

void FailPanel::BackBtnCB() {
    if (leaving_) return;
    leaving_ = true;
    CloseBtnCB();
    LevelExit::GoHome();
}

void FailPanel::RestartBtnCB() {
    if (leaving_) return;
    // Without energy the restart would stop on the home screen: the empty-energy panel offers energy
    // here, over the lost level, and its way back leads home.
    const WorldModel* world = DataContral::CurrentWorld();
    if (!world || world->GetCurrency(CurrencyType::Coin) < 1) {
        UIRoot::Open<BaconEmptyPanel>();
        return;
    }
    leaving_ = true;
    const LevelType type = LevelExit::CurrentLevelType();
    CloseBtnCB();
    LevelExit::StartAgain(type);
}

void FailPanel::SkipBtnCB() {
    if (leaving_ || !skipOffered_) return;
    // The skip starts the next level at once: without energy, the empty-energy panel first, as for
    // a restart.
    const WorldModel* world = DataContral::CurrentWorld();
    if (!world || world->GetCurrency(CurrencyType::Coin) < 1) {
        UIRoot::Open<BaconEmptyPanel>();
        return;
    }
    UIRoot::Open<SkipPanel>();
}

void FailPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<FailPanel>(true);
}

void FailPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
