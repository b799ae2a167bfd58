#pragma once
// One weekly task: counts its game event until the target, then stops
// listening; its badge is on while finished and not claimed.
#include "game/startup/EvtDispatcher.h"

#include <memory>
#include <string>

namespace seatwise {
namespace tables {
class WeekTaskData;
}

class WeekTaskModel;

class WeekTaskItemModel {
public:
    WeekTaskItemModel() = default;
    virtual ~WeekTaskItemModel();
    WeekTaskItemModel(const WeekTaskItemModel&) = delete;
    WeekTaskItemModel& operator=(const WeekTaskItemModel&) = delete;

    void Init(int slot, const tables::WeekTaskData& data, WeekTaskModel& model);

    int GetCurrentValue() const;
    virtual int GetTargetValue() const;
    bool IsFinish() const { return GetCurrentValue() >= GetTargetValue(); }
    bool IsGetReward() const;
    // current / target; 1 for a task whose target is 0 or less.
    float GetProgress() const;
    std::string GetPercentage() const;
    // The task text with every "*" replaced by the coloured target.
    std::string GetInfoTxt() const;
    std::string GetRewardTxt() const;
    std::string RewardNum() const { return GetRewardTxt(); }
    // Claims the stars; the screen adds them to the bar (WeekTaskModel::AddStar) after its animation.
    void GetReward();

    // The event listener: one more step of progress.
    virtual void OnValueChange(const EvtArgs& args);

    // The badge node of this task: "Root|WeekTask|<slot>".
    std::string RedPointName() const;

    int Index = 0;
    const tables::WeekTaskData* Data = nullptr;
    WeekTaskModel* Model = nullptr;
    Events TarGetEvt = Events::None;

private:
    void InitData();
    void OnFinish();
    void RefreshRedPointState();
    EvtListener Listener();

    ListenerLife life_;
};

} // namespace seatwise
