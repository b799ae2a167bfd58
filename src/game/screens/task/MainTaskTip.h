#pragma once
// A compact view of the current daily task: title "每日任务 n / total", the
// task text with its progress, its reward, and a claim button once finished
// (which sends "quest"). It shows the TaskModel's first active task and hides
// itself when there is none, which in this game is always: no daily-task model
// exists, so a tip in a layout is inert.
#include "engine/core/Cloneable.h"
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

    engine::Button* TaskClickBtn = nullptr;
    engine::Button* TaskFinishBtn = nullptr;
    engine::GameObject* TaskRewardTra = nullptr;
    engine::Text* TaskTitleTmp = nullptr;
    engine::Text* TaskInfoTmp = nullptr;
    engine::Text* TaskScaleTmp = nullptr;
    engine::Image* TaskRewardIconImg = nullptr;
    engine::Text* TaskRewardNumTxt = nullptr;
    // The task shown (owned by the model); null while hidden.
    const BaseTask* task = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshTask(const EvtArgs& args);
    void OnTaskGetReward(const EvtArgs& args);
    void ShowState();
    void Unsubscribe();

    PanelButtons buttons_;
    ListenerLife life_;
    bool subscribed_ = false;
};

} // namespace seatwise
