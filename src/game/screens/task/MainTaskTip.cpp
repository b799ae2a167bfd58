/*
 * Shows one task at a time and follows it through two events. SetTask picks the task and fills the
 * parts that stay fixed for it, then ShowState paints those that change with progress. A refresh
 * event repaints the same task, while a claimed reward makes SetTask pick again. Init subscribes,
 * and OnDestroy undoes it through Unsubscribe.
 */
#include "game/screens/task/MainTaskTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/screens/task/TaskModel.h"
#include "game/sdk/SDKManager.h"
#include "game/ui/CurrencyIcon.h"
#include "game/ui/PanelChildren.h"

#include <string>

namespace seatwise {

void MainTaskTip::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    taskClickBtn_ = c.Get<engine::Button>("TaskClick");
    taskFinishBtn_ = c.Get<engine::Button>("TaskFinish");
    taskRewardTra_ = c.Object("TaskReward");
    taskTitleTmp_ = c.Get<engine::Text>("TaskTitle");
    taskInfoTmp_ = c.Get<engine::Text>("TaskInfo");
    taskScaleTmp_ = c.Get<engine::Text>("TaskScale");
    taskRewardIconImg_ = c.Get<engine::Image>("TaskReward/TaskRewardIcon");
    taskRewardNumTxt_ = c.Get<engine::Text>("TaskReward/TaskRewardNum");
}

void MainTaskTip::Init() {
    buttons_.Clear();
    buttons_.Add(
        taskClickBtn_.Get(), [this] { TaskClickBtnCB(); }, *this);
    buttons_.Add(
        taskFinishBtn_.Get(), [this] { TaskFinishBtnCB(); }, *this);
    // Init may run again: the buttons are rewired each time, but the listeners are added once, or
    // one event would be handled twice.
    if (!subscribed_) {
        EvtDispatcher::AddListener(Events::OnRefreshTaskUI,
                                   EvtListener::Bind(this, &MainTaskTip::RefreshTask, life_));
        EvtDispatcher::AddListener(Events::OnTaskGetReward,
                                   EvtListener::Bind(this, &MainTaskTip::OnTaskGetReward, life_));
        subscribed_ = true;
    }
    SetTask();
}

void MainTaskTip::SetTask() {
    const TaskModel* model = TaskModel::Inst();
    task = model ? model->FirstActiveTask() : nullptr;
    GetGameObject()->SetActive(task != nullptr);
    if (!task) return;
    // Ids count from 0 and the title from 1, so id 2 of 7 tasks reads "每日任务 3 / 7".
    if (taskTitleTmp_.Get())
        taskTitleTmp_.Get()->SetText("每日任务 " + std::to_string(task->id + 1) + " / " +
                                     std::to_string(model->AllTaskNum()));
    if (engine::Text* taskInfoTmp = taskInfoTmp_.Get()) taskInfoTmp->SetText(task->info);
    if (engine::Text* taskRewardNumTxt = taskRewardNumTxt_.Get())
        taskRewardNumTxt->SetText(std::to_string(task->rewardNum));
    if (engine::Image* taskRewardIconImg = taskRewardIconImg_.Get())
        ShowCurrencyIcon(*taskRewardIconImg, task->rewardType);
    // Runs last because it writes the info text again with the progress added; the plain text set
    // above would otherwise erase the counts.
    ShowState();
}

void MainTaskTip::OnTaskGetReward(const EvtArgs&) {
    SetTask();
}

void MainTaskTip::RefreshTask(const EvtArgs& args) {
    if (!task || args.empty()) return;
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so an event
    // whose first argument is not an int is ignored.
    const int* id = std::any_cast<int>(&args[0]);
    if (id && *id == task->id) ShowState();
}

// Needs a non-null task, which both callers check. The two buttons exclude each other: with a
// target of 5, a current of 4 shows the click button, and 5 or more the finish button.
void MainTaskTip::ShowState() {
    SetActive(taskClickBtn_, !task->IsFinish());
    SetActive(taskFinishBtn_, task->IsFinish());
    if (taskInfoTmp_.Get())
        taskInfoTmp_.Get()->SetText(task->info + " " + std::to_string(task->current) + " / " +
                                    std::to_string(task->target));
}

void MainTaskTip::TaskFinishBtnCB() {
    TaskModel* model = TaskModel::Inst();
    if (!task || !model || !task->IsFinish()) return;
    // Sent before the claim: GetReward starts the next task, and its event can make SetTask
    // replace the task pointer, so the id read afterwards could be the next one's.
    if (SDKManager* sdk = SDKManager::Inst())
        sdk->SendEvent("quest", {{"number2", std::to_string(task->id + 1)}});
    const engine::Vec3 from =
        taskFinishBtn_.Get() ? taskFinishBtn_.Get()->GetTransform()->Position() : engine::Vec3{};
    model->GetReward(from, *task);
}

void MainTaskTip::Unsubscribe() {
    buttons_.Clear();
    if (!subscribed_) return;
    EvtDispatcher::RemoveListener(Events::OnRefreshTaskUI,
                                  EvtListener::Bind(this, &MainTaskTip::RefreshTask, life_));
    EvtDispatcher::RemoveListener(Events::OnTaskGetReward,
                                  EvtListener::Bind(this, &MainTaskTip::OnTaskGetReward, life_));
    subscribed_ = false;
}

void MainTaskTip::OnDestroy() {
    Unsubscribe();
}

} // namespace seatwise
