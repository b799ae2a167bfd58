/*
 * Shows one weekly task and lets the player claim its stars. Init wires the button, listens for
 * progress and ties the row to its model, then InitUI writes the fixed texts and RefreshUI the
 * changing ones. Both the button and TryGetReward lead to GetBtnCB, which credits the stars, hands
 * the flight to the WeekTaskPanel and sends the row to the end of the list. Subscribing is guarded
 * by subscribed_, so Init can be repeated with another model.
 */
#include "game/screens/task/WeekTaskItem.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/model/WeekTaskItemModel.h"
#include "game/screens/task/WeekTaskPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"
#include "game/util/EngineExtension.h"
#include "game/util/ToolManager.h"

#include <charconv>

namespace seatwise {

void WeekTaskItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    finishImg_ = c.Get<engine::Image>("Finish");
    starNumTmp_ = c.Get<engine::Text>("StarNum");
    infoTmp_ = c.Get<engine::Text>("Info");
    progressImg_ = c.Object("Progress");
    getBtn_ = c.Get<engine::Button>("Get");
    stateInfoTmp_ = c.Get<engine::Text>("StateInfo");
    progressValueSld_ = c.Get<engine::Slider>("Progress/ProgressValue");
    progressScaleTmp_ = c.Get<engine::Text>("Progress/ProgressScale");
    tipImg_ = c.Object("Get/Tip");
    backgroundImg_ = c.Get<engine::Image>("Progress/ProgressValue/Background");
}

std::optional<int> WeekTaskItem::RewardStars(const WeekTaskItemModel& model) {
    const std::string text = model.RewardNum();
    int stars = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, stars);
    // The whole text has to be used up, so "12" gives 12, while "12a", "1.5" and " 12" are
    // refused, as are "-3" and a number too large for int.
    if (ec != std::errc() || ptr != end || stars < 0) {
        engine::LogError("weekly task {} (slot {}): RewardNum \"{}\" is not a whole number of stars; "
                         "the reward cannot be claimed",
                         model.Data ? model.Data->id() : 0, model.Index, text);
        return std::nullopt;
    }
    return stars;
}

void WeekTaskItem::Init(WeekTaskItemModel* model) {
    buttons_.Clear();
    buttons_.Add(
        getBtn_.Get(), [this] { GetBtnCB(); }, *this);
    if (!subscribed_) {
        EvtDispatcher::AddListener(Events::OnRefreshDayTaskUI,
                                   EvtListener::Bind(this, &WeekTaskItem::RefreshDayTaskUI, life_));
        subscribed_ = true;
    }
    Model = model;
    // The claim button's badge follows this task's own leaf of the badge tree.
    if (RedPoint* badge = tipImg_.Get() ? tipImg_.Get()->GetComponent<RedPoint>() : nullptr; badge && Model) {
        EngineExtension::SetActiveBetter(tipImg_.Get(), true);
        badge->RefreshRedPoint(Model->RedPointName());
    }
    InitUI();
}

void WeekTaskItem::InitUI() {
    if (!Model || !Model->Data) return;
    if (engine::Text* infoTmp = infoTmp_.Get()) infoTmp->SetText(Model->GetInfoTxt());
    if (engine::Text* starNumTmp = starNumTmp_.Get()) starNumTmp->SetText(Model->GetRewardTxt());
    RefreshUI();
    // A row claimed earlier takes its place at the end as soon as it is set up. If rows 1 and 3 of
    // five are claimed and the rows are set up in order, the list reads 0, 2, 4, 1, 3.
    if (Model->IsGetReward()) MoveToEndFaded();
}

void WeekTaskItem::RefreshUI() {
    if (!Model || !Model->Data) return;
    // Set without notifying, so painting the progress does not count as a change made on the
    // slider.
    if (engine::Slider* progressValueSld = progressValueSld_.Get())
        progressValueSld->SetValueWithoutNotify(Model->GetProgress());
    if (engine::Text* progressScaleTmp = progressScaleTmp_.Get())
        progressScaleTmp->SetText(Model->GetPercentage());
    if (engine::Text* stateInfoTmp = stateInfoTmp_.Get())
        stateInfoTmp->SetText(Model->IsGetReward() ? "已完成" : "未完成");
    // The button and the finish image share this one condition, so both disappear together once
    // the reward is claimed.
    const bool claimable = Model->IsFinish() && !Model->IsGetReward();
    SetActive(getBtn_, claimable);
    SetActive(finishImg_, claimable);
}

void WeekTaskItem::RefreshDayTaskUI(const EvtArgs& args) {
    if (!Model || args.empty()) return;
    // The event names a task by its index in the model, and rows showing other tasks skip the
    // repaint. A first argument that is not an int gives null here and is ignored too.
    const int* index = std::any_cast<int>(&args[0]);
    if (index && *index == Model->Index) RefreshUI();
}

void WeekTaskItem::TryGetReward() {
    if (Model && Model->Data && Model->IsFinish() && !Model->IsGetReward()) GetBtnCB();
}

// The claim and its stars are saved before anything flies: the flight to the bar only shows them,
// so closing the screen (or the game) during it loses nothing.
void WeekTaskItem::GetBtnCB() {
    // Checked again although TryGetReward has done so, because a click on the button comes
    // straight here; a second click after the claim ends at this line.
    if (!Model || !Model->Data || !Model->IsFinish() || Model->IsGetReward()) return;
    // The reward is read before the task is marked claimed, so an unreadable amount leaves it
    // unclaimed instead of using it up for nothing.
    const std::optional<int> stars = RewardStars(*Model);
    if (!stars) return;
    const engine::Vec3 from = getBtn_.Get() ? getBtn_.Get()->GetTransform()->Position() : engine::Vec3{};
    UIRoot* ui = UIRoot::Inst();
    WeekTaskPanel* panel = ui ? ui->Get<WeekTaskPanel>() : nullptr;
    Model->GetReward();
    RewardGrant::CreditStars(*stars);
    // The panel only animates, so without one the claim still counts. Amount and icon count are
    // separate: a reward of 30 stars is still passed with 15 icons.
    if (panel) panel->ShowStar(from, *stars, kStarIcons);
    MoveToEndFaded();
}

void WeekTaskItem::MoveToEndFaded() {
    GetGameObject()->SetAsLastSibling();
    ToolManager::SetColorFade(GetGameObject(), kClaimedAlpha, 0);
}

void WeekTaskItem::Unsubscribe() {
    buttons_.Clear();
    if (!subscribed_) return;
    EvtDispatcher::RemoveListener(Events::OnRefreshDayTaskUI,
                                  EvtListener::Bind(this, &WeekTaskItem::RefreshDayTaskUI, life_));
    subscribed_ = false;
}

void WeekTaskItem::OnDestroy() {
    Unsubscribe();
}

} // namespace seatwise
