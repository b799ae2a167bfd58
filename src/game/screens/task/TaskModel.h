#pragma once
// The daily tasks a MainTaskTip shows. This game has no daily-task model (its
// tasks are the weekly ones), so no instance exists and a tip in a layout stays
// hidden; the interface says what such a model gives the tip.
#include "engine/core/ServiceSlot.h"
#include "engine/core/Vec3.h"
#include "game/model/CurrencyType.h"

#include <string>

namespace seatwise {

// One daily task as the tip shows it.
struct BaseTask {
    int id = 0;
    std::string info;
    int current = 0;
    int target = 1;
    CurrencyType rewardType = CurrencyType::Diamond;
    int rewardNum = 0;

    bool IsFinish() const { return current >= target; }
};

class TaskModel {
public:
    virtual ~TaskModel() = default;

    // The running model, or null (always null in this game).
    static TaskModel* Inst() { return engine::ServiceSlot<TaskModel>::Get(); }

    // The first task still to do or to claim; null when none is active.
    virtual const BaseTask* FirstActiveTask() const = 0;
    // How many daily tasks the configuration has.
    virtual int AllTaskNum() const = 0;
    // Claims `task`: credits its reward (flying from `position`), starts the next task and raises
    // OnTaskGetReward and OnRefreshTaskUI.
    virtual void GetReward(engine::Vec3 position, const BaseTask& task) = 0;
};

} // namespace seatwise
