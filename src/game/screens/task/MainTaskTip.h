#pragma once
// A compact view of the current daily task: title "每日任务 n / total", the
// task text with its progress, its reward, and a claim button once finished
// (which sends "quest"). It shows the TaskModel's first active task and hides
// itself when there is none, which in this game is always: no daily-task model
// exists, so a tip in a layout is inert.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

struct BaseTask;

class MainTaskTip : public engine::Cloneable<MainTaskTip> {
public:
    static constexpr const char* kTypeName = "MainTaskTip";

    MainTaskTip() = default;
    MainTaskTip(const MainTaskTip& other) : engine::Cloneable<MainTaskTip>(other) {}

    void Init();
    void SetTask();
    void TaskClickBtnCB() {}
    void TaskFinishBtnCB();

    engine::Button* TaskClickBtn() const { return taskClickBtn_.Get(); }
    engine::Button* TaskFinishBtn() const { return taskFinishBtn_.Get(); }
    engine::Text* TaskTitleTmp() const { return taskTitleTmp_.Get(); }
    engine::Text* TaskInfoTmp() const { return taskInfoTmp_.Get(); }
    engine::Text* TaskRewardNumTxt() const { return taskRewardNumTxt_.Get(); }

    // The task shown (owned by the model); null while hidden.
    const BaseTask* task = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> taskClickBtn_;
    engine::Ref<engine::Button> taskFinishBtn_;
    engine::Ref<engine::GameObject> taskRewardTra_;
    engine::Ref<engine::Text> taskTitleTmp_;
    engine::Ref<engine::Text> taskInfoTmp_;
    engine::Ref<engine::Text> taskScaleTmp_;
    engine::Ref<engine::Image> taskRewardIconImg_;
    engine::Ref<engine::Text> taskRewardNumTxt_;
    void RefreshTask(const EvtArgs& args);
    void OnTaskGetReward(const EvtArgs& args);
    void ShowState();
    void Unsubscribe();

    PanelButtons buttons_;
    ListenerLife life_;
    bool subscribed_ = false;
};

} // namespace seatwise
