#pragma once
// This week's tasks over the saved WeekTaskInfo: which tasks the week has,
// their progress and claims, the stars and the three star boxes; everything
// resets at the first start of a new week.
#include "game/model/WeekTaskInfo.h"
#include "game/model/WeekTaskItemModel.h"

#include <memory>
#include <vector>

namespace seatwise {
namespace tables {
class GameConfigurations;
class WeekTaskData;
} // namespace tables

class WeekTaskModel {
public:
    explicit WeekTaskModel(int dayTaskNum = 5) : DayTaskNum(dayTaskNum) {}
    ~WeekTaskModel();

    // Sets up the week; called by the world model at the end of start-up.
    void Init(std::shared_ptr<WeekTaskInfo> info, const tables::GameConfigurations& tables);

    int StartNum() const { return Info->StartNum; }
    void AddStar(int stars);
    int GetValue(int slot) const;
    void AddValue(int slot, int amount = 1);
    bool GetRewardState(int slot) const;
    void SetReward(int slot);
    // Box index 0 to 2: the flag WeekBoxReward + (index + 1) of the player record.
    bool GetBoxRewardState(int index) const;
    void SetBoxRewardState(int index);

    std::shared_ptr<WeekTaskInfo> Info;
    std::vector<const tables::WeekTaskData*> Datas;
    std::vector<std::unique_ptr<WeekTaskItemModel>> Items;
    int DayTaskNum;

private:
    void InitInfo();
    void AddNewItem(int slot, const tables::WeekTaskData& row, bool record);
    // Keeps the per-slot lists long enough for `slot`, so no task indexes past them.
    void EnsureSlot(int slot);
};

} // namespace seatwise
