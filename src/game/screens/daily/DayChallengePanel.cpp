/*
 * Drives the daily challenge popup from two parts of the current world: CurrentDayData, which
 * gives the pass-rate range and a fallback map, and DayLevel, which gives the generated map and
 * the reward. RefreshUI paints everything and draws a new rate, while RefreshState only switches
 * the three buttons. The state moves from -1 to 0 here after a granted advert, and EnterBtnCB then
 * hands the level to MainPanel. Awake must have found the children before Init wires them.
 */
#include "game/screens/daily/DayChallengePanel.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/DayLevelModel.h"
#include "game/model/WorldModel.h"
#include "game/screens/MainPanel.h"
#include "game/screens/ad/ADButton.h"
#include "game/ui/CurrencyIcon.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"
#include "game/util/EngineExtension.h"
#include "game/util/GameRandom.h"

namespace seatwise {

void DayChallengePanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    rootImg_ = c.Get<engine::Image>("Root");
    nameTmp_ = c.Get<engine::Text>("Root/Name");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    iconImg_ = c.Get<engine::Image>("Root/Icon");
    enterBtn_ = c.Get<engine::Button>("Root/Enter");
    finishBtn_ = c.Get<engine::Button>("Root/Finish");
    infoTmp_ = c.Get<engine::Text>("Root/Info");
    rewardImg_ = c.Optional<engine::Image>("Root/Reward/Icon");
    rewardTmp_ = c.Optional<engine::Text>("Root/Reward/Num");
}

// Close clears the handlers added here, so a later Init does not stack a second set.
void DayChallengePanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    buttons_.Add(
        enterBtn_.Get(), [this] { EnterBtnCB(); }, *this);
    buttons_.Add(
        finishBtn_.Get(), [this] { FinishBtnCB(); }, *this);
    RefreshUI();
}

std::string DayChallengePanel::PassRateText(float fraction) {
    return "实时通关率：<color=#fe0707>" + EngineExtension::ToNumString(fraction * 100.0f, 2) + "%</color>";
}

void DayChallengePanel::RefreshUI() {
    const WorldModel* world = DataContral::CurrentWorld();
    const tables::DayLevelData* day = world ? world->CurrentDayData : nullptr;
    if (!day) {
        engine::LogError("{}: there is no daily challenge today", kTypeName);
        RefreshState();
        return;
    }
    // The day's map: the room of its generated puzzle, or the rotating map.
    const DayLevelModel* dayLevel = world->DayLevel.get();
    if (engine::Image* icon = iconImg_.Get())
        icon->SetSprite(WorldModel::GetMapIcon(dayLevel ? dayLevel->MapID() : day->mapid()));
    // The tables keep the range as fractions; the tables build refuses a row with fewer than two.
    engine::Text* info = infoTmp_.Get();
    // A range of 0.6 to 0.8 might draw 0.725, which PassRateText shows as 72.5%. With fewer than
    // two values the text is left as it was.
    if (info && day->value_size() >= 2)
        info->SetText(PassRateText(GameRandom::Get().Range(day->value(0), day->value(1))));
    // Without a DayLevel the reward row keeps its earlier contents, and RefreshState hides all
    // three buttons.
    if (const DayLevelModel* level = world->DayLevel.get()) {
        if (engine::Text* reward = rewardTmp_.Get())
            reward->SetText("+" + std::to_string(level->RewardNum()));
        if (engine::Image* rewardIcon = rewardImg_.Get()) ShowCurrencyIcon(*rewardIcon, level->RewardType());
    }
    RefreshState();
}

// Without a world or a DayLevel, playable is false and all three buttons are hidden whatever the
// state. Otherwise at most one shows, since each tests for a different state value.
void DayChallengePanel::RefreshState() {
    const WorldModel* world = DataContral::CurrentWorld();
    const bool playable = world && world->DayLevel;
    const int state = world ? world->DayLevelState() : -1;
    SetActive(adButtonBtn_, playable && state == -1);
    SetActive(enterBtn_, playable && state == 0);
    SetActive(finishBtn_, playable && state == 1);
}

void DayChallengePanel::ADButtonBtnCB() {
    WorldModel* world = DataContral::CurrentWorld();
    engine::Button* adButton = adButtonBtn_.Get();
    ADButton* advert = adButton ? adButton->GetGameObject()->GetComponent<ADButton>() : nullptr;
    if (!world || world->DayLevelState() != -1) return;
    if (!advert) {
        engine::LogError("{}: \"Root/ADButton\" has no ADButton; no advert asked", kTypeName);
        return;
    }
    // The result may arrive after the panel has gone, so the callback holds Refs and tests them
    // instead of keeping a raw this.
    engine::Ref<DayChallengePanel> self(this);
    engine::Ref<ADButton> button(advert);
    advert->ShowRewardAD(kPlacement, [self, button](bool granted) {
        if (granted) {
            // The world is fetched and its state tested again because either may have changed
            // while the advert ran; a day already at 0 or 1 is not set back. The unlock is saved
            // even if the panel is gone by then.
            if (WorldModel* w = DataContral::CurrentWorld(); w && w->DayLevelState() == -1) {
                w->SetDayLevelState(0);
                DataContral::SaveData();
            }
        }
        // RefreshState rather than RefreshUI, so the pass rate on show is not drawn again.
        if (DayChallengePanel* panel = self.Get()) panel->RefreshState();
        if (ADButton* b = button.Get()) b->ChackBtnState();
    });
}

// The day's map is played as a level; the home panel checks the energy and hides its own screen.
void DayChallengePanel::EnterBtnCB() {
    WorldModel* world = DataContral::CurrentWorld();
    UIRoot* ui = UIRoot::Inst();
    MainPanel* home = ui ? ui->Get<MainPanel>() : nullptr;
    if (!world || !home || world->DayLevelState() != 0 || !world->DayLevel) return;
    home->StartGame(SceneType::MainScene, LevelType::Day, [](bool started) {
        if (!started) return; // no energy: this panel stays under the no-energy dialog
        if (UIRoot* root = UIRoot::Inst()) root->Close<DayChallengePanel>(true);
    });
}

void DayChallengePanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<DayChallengePanel>(true);
}

void DayChallengePanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
