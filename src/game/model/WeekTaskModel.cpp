/*
 * Builds the week's task items from the saved record and the task table, and keeps progress,
 * claims and stars in that record. The slot number ties together a task's id, progress and claim
 * flag. The methods for these values use Info unchecked, so Init has to run before them. The star
 * box flags live in the player record instead.
 */
#include "game/model/WeekTaskModel.h"

#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "game/config/Const.h"
#include "game/config/TableLookups.h"
#include "game/model/DataContral.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerModel.h"

#include <algorithm>
#include <limits>

namespace seatwise {
namespace {

// Reset, query and claim all build the key here, so they meet the same flag: index 0 gives the
// suffix 1.
std::string BoxKey(int index) {
    return std::string(Const::WeekBoxReward) + std::to_string(index + 1);
}

} // namespace

WeekTaskModel::~WeekTaskModel() = default;

void WeekTaskModel::Init(std::shared_ptr<WeekTaskInfo> info, const tables::GameConfigurations& tables) {
    Info = std::move(info);
    Datas.clear();
    for (const tables::WeekTaskData& row : tables.m_weektaskdata())
        Datas.push_back(&row);
    // The reset has to come before the TaskID test below: it empties the list, which makes the
    // first branch hand out the table rows again.
    if ((DataContral::Game() && DataContral::Game()->IsNewWeek()) || Info->TaskProgress.empty()) InitInfo();

    Items.clear();
    if (Info->TaskID.empty()) {
        // The week's tasks are all rows of the table, in order.
        if (static_cast<int>(Datas.size()) > DayTaskNum) {
            // This only warns: with 7 rows and 5 slots all 7 become tasks, and EnsureSlot
            // lengthens the lists for slots 5 and 6.
            engine::LogWarning("WeekTaskData has {} rows for {} weekly slots", Datas.size(), DayTaskNum);
        }
        for (std::size_t i = 0; i < Datas.size(); ++i)
            AddNewItem(static_cast<int>(i), *Datas[i], true);
    } else {
        for (std::size_t i = 0; i < Info->TaskID.size(); ++i) {
            const tables::WeekTaskData* row = TableLookups::FindWeekTask(tables, Info->TaskID[i]);
            if (!row) {
                engine::LogError("weekly task {} of slot {} is not in the WeekTaskData table",
                                 Info->TaskID[i], i);
                // The lost id keeps its slot, so later tasks keep their own progress: if slot 1 of
                // 3 is unknown, Items holds slots 0 and 2, and a position in Items is then not the
                // slot.
                continue;
            }
            AddNewItem(static_cast<int>(i), *row, false);
        }
    }
}

void WeekTaskModel::InitInfo() {
    Info->TaskProgress.assign(static_cast<std::size_t>(DayTaskNum), 0);
    Info->TaskState.assign(static_cast<std::size_t>(DayTaskNum), false);
    Info->TaskID.clear();
    Info->StartNum = 0;
    for (int i = 0; i < 3; ++i) {
        if (DataContral::Player()) DataContral::Player()->SetReward(BoxKey(i), false);
    }
}

void WeekTaskModel::AddNewItem(int slot, const tables::WeekTaskData& row, bool record) {
    EnsureSlot(slot);
    // Recording happens only after TaskID was found empty, with slots rising from 0, so the id of
    // slot n lands at TaskID[n].
    if (record) Info->TaskID.push_back(row.id());
    auto item = std::make_unique<WeekTaskItemModel>();
    WeekTaskItemModel* raw = item.get();
    Items.push_back(std::move(item));
    raw->Init(slot, row, *this);
}

void WeekTaskModel::EnsureSlot(int slot) {
    const auto need = static_cast<std::size_t>(slot) + 1;
    if (Info->TaskProgress.size() < need) Info->TaskProgress.resize(need, 0);
    if (Info->TaskState.size() < need) Info->TaskState.resize(need, false);
}

void WeekTaskModel::AddStar(int stars) {
    // Summed in 64 bits so that the clamp sees the true total; the stars stay between 0 and the
    // int32 maximum.
    const std::int64_t sum = static_cast<std::int64_t>(Info->StartNum) + stars;
    Info->StartNum =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

int WeekTaskModel::GetValue(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= Info->TaskProgress.size()) return 0;
    return Info->TaskProgress[static_cast<std::size_t>(slot)];
}

void WeekTaskModel::AddValue(int slot, int amount) {
    if (slot < 0) return;
    EnsureSlot(slot);
    // The reference is taken after EnsureSlot, as a resize may move the list. Unlike the stars,
    // progress may fall below 0.
    std::int32_t& value = Info->TaskProgress[static_cast<std::size_t>(slot)];
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

bool WeekTaskModel::GetRewardState(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= Info->TaskState.size()) return false;
    return Info->TaskState[static_cast<std::size_t>(slot)];
}

void WeekTaskModel::SetReward(int slot) {
    if (slot < 0) return;
    EnsureSlot(slot);
    Info->TaskState[static_cast<std::size_t>(slot)] = true;
}

bool WeekTaskModel::GetBoxRewardState(int index) const {
    return DataContral::Player() && DataContral::Player()->GetRewardState(BoxKey(index));
}

void WeekTaskModel::SetBoxRewardState(int index) {
    if (DataContral::Player()) DataContral::Player()->SetReward(BoxKey(index), true);
}

} // namespace seatwise
