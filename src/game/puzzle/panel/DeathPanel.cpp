#include "game/puzzle/panel/DeathPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/panel/FailPanel.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/sdk/SDKManager.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/BackPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void DeathPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    addTimeBtn_ = c.Get<engine::Button>("Root/AddTime");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    reward_ = c.Object("Root/Reward");
    difficultReward_ = c.Object("Root/DifficultReward");
    title_ = c.Get<engine::Text>("Root/Title");
}

void DeathPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        addTimeBtn_.Get(), [this] { AddTimeBtnCB(); }, *this);
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    // A card still held when the level was lost goes back as if the finger were lifted.
    if (MainGameControl* control = MainGameControl::Inst()) control->OnFingerUp();
    if (SDKManager* sdk = SDKManager::Inst())
        sdk->SendEvent("levelend",
                       {{"number", std::to_string(DataContral::CurrentLevel())}, {"result", "false"}});
}

void DeathPanel::Init(int deathNum, std::function<void(bool)> finishCB) {
    DeathNum = deathNum;
    FinishCB = std::move(finishCB);
    RefreshUI();
}

void DeathPanel::RefreshUI() {
    const GamePanel* game = UIRoot::Inst() ? UIRoot::Inst()->Get<GamePanel>() : nullptr;
    TimedOut = game && game->HPNum > 0;
    if (auto* title = title_.Get()) title->SetText(TimedOut ? kTimeTitle : kLivesTitle);
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    const bool difficult = level && level->IsDifficult();
    if (auto* r = reward_.Get()) r->SetActive(!difficult);
    if (auto* r = difficultReward_.Get()) r->SetActive(difficult);
}

void DeathPanel::AddTimeBtnCB() {
    StopAllRoutines();
    engine::Ref<DeathPanel> self(this);
    RewardAdvert::Show(kPlacement, addTimeBtn_.Get(), [self](bool granted) {
        DeathPanel* panel = self.Get();
        // No reward (the advert was closed early or none could be shown): the dialog stays, since
        // closing it would leave the level lost and paused with nothing to answer.
        if (!panel || !granted) return;
        panel->Result = true;
        EvtDispatcher::Trigger(Events::OnRevive);
        panel->CloseBtnCB();
    });
}

void DeathPanel::BackBtnCB() {
    engine::Ref<DeathPanel> self(this);
    auto answer = [self](bool leave) {
        if (!leave) return; // continue: nothing changes
        if (DeathPanel* panel = self.Get()) panel->GiveUp();
    };
    // The leave dialog charges the one energy that giving up costs.
    if (BackPanel* confirm = UIRoot::Open<BackPanel>()) {
        confirm->Init(answer);
        return;
    }
    // Without the dialog (its resource missing, logged by the panel manager) the player is not
    // stuck: giving up charges the energy here and leaves.
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Coin, -1);
    answer(true);
}

void DeathPanel::GiveUp() {
    CloseBtnCB();
    UIRoot::Open<FailPanel>();
}

// The callback hears the outcome first, then the dialog goes; a second close does nothing.
void DeathPanel::CloseBtnCB() {
    if (closing_) return;
    closing_ = true;
    if (auto cb = std::move(FinishCB)) cb(Result);
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<DeathPanel>(true);
}

void DeathPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
