/*
 * Fills one chapter row and handles its two buttons. Init binds the chapter and draws the row;
 * RewardState is kept apart so that it can run again once the reward is taken. Entering passes the
 * chapter on through the world's CurrentPlot, while taking the reward marks it in the model, hands
 * the amounts to RewardGrant and redraws. Both handlers test the model again and do not rely on
 * how the buttons look.
 */
#include "game/screens/story/PlotItem.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"
#include "game/screens/story/PlotEnterPanel.h"
#include "game/screens/story/PlotPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"

#include <string>

namespace seatwise {
namespace {

// One amount row: shown with "X<amount>" while the amount is above 0.
void ShowAmount(const engine::Ref<engine::GameObject>& rowRef, int amount) {
    engine::GameObject* row = rowRef.Get();
    if (!row) return;
    // An amount of 3 shows "X3"; an amount of 0 hides the row, so its text no longer matters.
    row->SetActive(amount > 0);
    // The number is optional: a row without a "Num" child is still shown or hidden.
    if (engine::Text* text = PanelChildren(*row, PlotItem::kTypeName).Optional<engine::Text>("Num"))
        text->SetText("X" + std::to_string(amount));
}

} // namespace

void PlotItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    nameTmp_ = c.Get<engine::Text>("Name");
    infoTmp_ = c.Get<engine::Text>("Info");
    rewardBtn_ = c.Get<engine::Button>("Reward");
    enterBtn_ = c.Get<engine::Button>("Enter");
    lockBtn_ = c.Get<engine::Button>("Lock");
    rewardListTra_ = c.Object("Reward/RewardList");
    tipImg_ = c.Get<engine::Image>("Reward/Tip");
    iconImg_ = c.Get<engine::Image>("Icon");
    prop_SeatTra_ = c.Object("Reward/RewardList/Prop_Seat");
    prop_ConditionTra_ = c.Object("Reward/RewardList/Prop_Condition");
    adTicketTra_ = c.Object("Reward/RewardList/ADTicket");
}

void PlotItem::Init(PlotModel* model) {
    model_ = model;
    // Cleared first, so that binding the row to another chapter does not double the handlers.
    buttons_.Clear();
    buttons_.Add(
        rewardBtn_.Get(), [this] { RewardBtnCB(); }, *this);
    buttons_.Add(
        enterBtn_.Get(), [this] { EnterBtnCB(); }, *this);
    InitUI();
}

// Serves both the lock picture and EnterBtnCB, so what looks locked cannot be entered either.
bool PlotItem::IsOpen() const {
    const WorldModel* world = DataContral::CurrentWorld();
    return model_ && world && world->IsPlotUnlock() && !model_->Levels.empty();
}

void PlotItem::InitUI() {
    if (!model_) return;
    if (engine::Text* name = nameTmp_.Get()) name->SetText(model_->Title());
    // With 2 of 5 levels finished this reads "2/5".
    if (engine::Text* info = infoTmp_.Get())
        info->SetText(std::to_string(model_->FinishIndex()) + "/" + std::to_string(model_->Levels.size()));
    if (engine::Image* icon = iconImg_.Get()) icon->SetSprite(model_->Icon());
    SetActive(lockBtn_, !IsOpen());
    RewardState();
}

void PlotItem::RewardState() {
    if (!model_ || !model_->Data) return;
    ShowAmount(adTicketTra_, model_->Data->adticket());
    ShowAmount(prop_SeatTra_, model_->Data->prop_seat());
    ShowAmount(prop_ConditionTra_, model_->Data->prop_condition());
    // A chapter without levels never counts as finished here: it has nothing to reward.
    const bool ready = model_->IsFinish() && !model_->Levels.empty();
    // Three states follow from here: unfinished shows the button but disables it, finished enables
    // it and adds the mark, and taken hides the button altogether.
    SetActive(tipImg_, ready);
    if (engine::Button* reward = rewardBtn_.Get()) reward->SetInteractable(ready);
    SetActive(rewardBtn_, !model_->HasGetReward());
}

void PlotItem::EnterBtnCB() {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world || !IsOpen()) return;
    // Must come before Open, because PlotEnterPanel reads CurrentPlot while it builds itself.
    world->CurrentPlot = model_;
    UIRoot::Open<PlotEnterPanel>();
}

// The reward is marked taken and every amount credited and saved in one step; the icons and tips
// follow, so closing the screen before they have flown loses nothing.
void PlotItem::RewardBtnCB() {
    // The same conditions as in RewardState, plus the taken check, so a second tap cannot pay
    // twice.
    if (!model_ || !model_->Data || model_->Levels.empty() || !model_->IsFinish() || model_->HasGetReward())
        return;
    // Marked before the grant, so that the save made with the amounts also holds the taken mark.
    model_->GetReward();
    UIRoot* ui = UIRoot::Inst();
    // Without the story panel the root stays null and the amounts are still passed to Grant.
    PlotPanel* panel = ui ? ui->Get<PlotPanel>() : nullptr;
    engine::GameObject* root = panel ? panel->RootTra() : nullptr;
    engine::Button* reward = rewardBtn_.Get();
    // Read while the button is still shown, since RewardState hides it below. Without a button the
    // default position is used.
    const engine::Vec3 from = reward ? reward->GetTransform()->Position() : engine::Vec3{};
    RewardGrant::Grant({{CurrencyType::ADTicket, model_->Data->adticket()},
                        {CurrencyType::Prop_Seat, model_->Data->prop_seat()},
                        {CurrencyType::Prop_Condition, model_->Data->prop_condition()}},
                       from, root);
    // HasGetReward has changed, so this redraw removes the button.
    RewardState();
}

void PlotItem::OnDestroy() {
    // The handlers capture this row and must not outlive it.
    buttons_.Clear();
}

} // namespace seatwise
