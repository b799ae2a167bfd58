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
void ShowAmount(engine::GameObject* row, int amount) {
    if (!row) return;
    row->SetActive(amount > 0);
    engine::GameObject* num = row->Find("Num");
    if (auto* text = num ? num->GetComponent<engine::Text>() : nullptr)
        text->SetText("X" + std::to_string(amount));
}

} // namespace

void PlotItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    NameTmp = c.Get<engine::Text>("Name");
    InfoTmp = c.Get<engine::Text>("Info");
    RewardBtn = c.Get<engine::Button>("Reward");
    EnterBtn = c.Get<engine::Button>("Enter");
    LockBtn = c.Get<engine::Button>("Lock");
    RewardListTra = c.Object("Reward/RewardList");
    TipImg = c.Get<engine::Image>("Reward/Tip");
    IconImg = c.Get<engine::Image>("Icon");
    Prop_SeatTra = c.Object("Reward/RewardList/Prop_Seat");
    Prop_ConditionTra = c.Object("Reward/RewardList/Prop_Condition");
    ADTicketTra = c.Object("Reward/RewardList/ADTicket");
}

void PlotItem::Init(PlotModel* model) {
    Model = model;
    buttons_.Clear();
    buttons_.Add(
        RewardBtn, [this] { RewardBtnCB(); }, *this);
    buttons_.Add(
        EnterBtn, [this] { EnterBtnCB(); }, *this);
    InitUI();
}

bool PlotItem::IsOpen() const {
    const WorldModel* world = DataContral::CurrentWorld();
    return Model && world && world->IsPlotUnlock() && !Model->Levels.empty();
}

void PlotItem::InitUI() {
    if (!Model) return;
    if (NameTmp) NameTmp->SetText(Model->Title());
    if (InfoTmp)
        InfoTmp->SetText(std::to_string(Model->FinishIndex()) + "/" + std::to_string(Model->Levels.size()));
    if (IconImg) IconImg->SetSprite(Model->Icon());
    SetActive(LockBtn, !IsOpen());
    RewardState();
}

void PlotItem::RewardState() {
    if (!Model || !Model->Data) return;
    ShowAmount(ADTicketTra, Model->Data->adticket());
    ShowAmount(Prop_SeatTra, Model->Data->prop_seat());
    ShowAmount(Prop_ConditionTra, Model->Data->prop_condition());
    // A chapter without levels never counts as finished here: it has nothing to reward.
    const bool ready = Model->IsFinish() && !Model->Levels.empty();
    SetActive(TipImg, ready);
    if (RewardBtn) RewardBtn->SetInteractable(ready);
    SetActive(RewardBtn, !Model->HasGetReward());
}

void PlotItem::EnterBtnCB() {
    WorldModel* world = DataContral::CurrentWorld();
    if (!world || !IsOpen()) return;
    world->CurrentPlot = Model;
    if (UIRoot* ui = UIRoot::Inst()) ui->Add<PlotEnterPanel>();
}

// The reward is marked taken and every amount credited and saved in one step; the icons and tips
// follow, so closing the screen before they have flown loses nothing.
void PlotItem::RewardBtnCB() {
    if (!Model || !Model->Data || Model->Levels.empty() || !Model->IsFinish() || Model->HasGetReward())
        return;
    Model->GetReward();
    UIRoot* ui = UIRoot::Inst();
    PlotPanel* panel = ui ? ui->Get<PlotPanel>() : nullptr;
    engine::GameObject* root = panel ? panel->RootTra() : nullptr;
    const engine::Vec3 from = RewardBtn ? RewardBtn->GetTransform()->Position() : engine::Vec3{};
    RewardGrant::Grant({{CurrencyType::ADTicket, Model->Data->adticket()},
                        {CurrencyType::Prop_Seat, Model->Data->prop_seat()},
                        {CurrencyType::Prop_Condition, Model->Data->prop_condition()}},
                       from, root);
    RewardState();
}

void PlotItem::OnDestroy() {
    buttons_.Clear();
}

} // namespace seatwise
