/*
 * Advances one weekly task slot by listening for the game event that matches its task type. Each
 * event adds one to the slot's progress in WeekTaskModel, then the red point and the task display
 * are refreshed; finishing ends the listening. Tasks that count start days are advanced during
 * Init instead. Progress and claimed flags belong to the model, so this class keeps only the slot,
 * its table row and the event, and Init has to set these before anything else is asked.
 */
#include "game/model/WeekTaskItemModel.h"

#include "GameConfigurations.pb.h"
#include "game/model/DataContral.h"
#include "game/model/GameModel.h"
#include "game/model/WeekTaskModel.h"
#include "game/ui/RedPointNames.h"
#include "game/ui/RedPointTree.h"
#include "game/util/EngineExtension.h"

namespace seatwise {
namespace {

Events EventOfTaskType(int taskType) {
    switch (taskType) {
    case 1:
        return Events::OnRevive;
    case 2:
        return Events::OnUseProp_Condition;
    case 3:
        return Events::OnUseProp_Seat;
    case 5:
        return Events::OnNewLevel;
    default:
        return Events::None; // 4 counts start days; others count nothing
    }
}

} // namespace

WeekTaskItemModel::~WeekTaskItemModel() {
    EvtDispatcher::RemoveListener(TarGetEvt, Listener());
}

// Built anew for adding and for removing, so removal relies on two listeners of the same object
// matching each other.
EvtListener WeekTaskItemModel::Listener() {
    return EvtListener::Bind(this, &WeekTaskItemModel::OnValueChange, life_);
}

void WeekTaskItemModel::Init(int slot, const tables::WeekTaskData& data, WeekTaskModel& model) {
    Index = slot;
    Data = &data;
    Model = &model;
    // Has to come before AddListener, because it sets the event to listen for.
    InitData();
    EvtDispatcher::AddListener(TarGetEvt, Listener());
    // Covers a task that was complete in the saved progress or became so in InitData: it is
    // unsubscribed again at once, and OnFinishDayTask is raised here as well.
    if (IsFinish()) OnFinish();
    RefreshRedPointState();
}

void WeekTaskItemModel::InitData() {
    TarGetEvt = EventOfTaskType(Data->tasktype());
    // Type 4 has no event, so its step for the day is added here. A second call while IsNewDay
    // still holds would add another one.
    if (Data->tasktype() == 4 && DataContral::Game() && DataContral::Game()->IsNewDay())
        Model->AddValue(Index, 1);
}

int WeekTaskItemModel::GetCurrentValue() const {
    return Model->GetValue(Index);
}

int WeekTaskItemModel::GetTargetValue() const {
    return Data->targetvalue();
}

bool WeekTaskItemModel::IsGetReward() const {
    return Model->GetRewardState(Index);
}

float WeekTaskItemModel::GetProgress() const {
    const int target = GetTargetValue();
    // A target of 0 or less reads as complete, which also avoids dividing by zero.
    if (target <= 0) return 1.0f;
    // Not capped here: a value of 5 against a target of 4 gives 1.25.
    return static_cast<float>(GetCurrentValue()) / static_cast<float>(target);
}

std::string WeekTaskItemModel::GetPercentage() const {
    return std::to_string(GetCurrentValue()) + " / " + std::to_string(GetTargetValue());
}

// Every asterisk in the row's text is replaced by the target number in colour tags, so a text with
// two of them shows the number twice.
std::string WeekTaskItemModel::GetInfoTxt() const {
    const std::string tagged = "<color=#ffbe0f>" + std::to_string(GetTargetValue()) + "</color>";
    std::string out;
    for (char c : Data->info()) {
        if (c == '*') {
            out += tagged;
        } else {
            out += c;
        }
    }
    return out;
}

std::string WeekTaskItemModel::GetRewardTxt() const {
    return Data->rewardnum();
}

void WeekTaskItemModel::GetReward() {
    Model->SetReward(Index);
    // Has to follow SetReward, since the red point goes out only once the reward reads as claimed.
    RefreshRedPointState();
    EvtDispatcher::Trigger(Events::OnRefreshDayTaskUI, {std::any(Index)});
}

void WeekTaskItemModel::OnValueChange(const EvtArgs&) {
    Model->AddValue(Index, 1);
    // Checked after the step is added, so the event that reaches the target also finishes the
    // task. The listener is then removed while that same event is being delivered.
    if (IsFinish()) OnFinish();
    RefreshRedPointState();
    EvtDispatcher::Trigger(Events::OnRefreshDayTaskUI, {std::any(Index)});
}

void WeekTaskItemModel::OnFinish() {
    // Unsubscribes before announcing the finish, so events raised by those who react to it no
    // longer advance this task.
    EvtDispatcher::RemoveListener(TarGetEvt, Listener());
    EvtDispatcher::Trigger(Events::OnFinishDayTask);
}

std::string WeekTaskItemModel::RedPointName() const {
    return EngineExtension::NewNodeName(RedPointNames::WeekTask, {Index});
}

void WeekTaskItemModel::RefreshRedPointState() {
    // The condition is passed as a count: 1 while the task is finished but unclaimed, otherwise 0.
    RedPointTree::Inst().SetRedPointCnt(RedPointName(), IsFinish() && !IsGetReward());
}

} // namespace seatwise
