/*
 * Builds the one world over the player record and keeps named counters and flags in that record's
 * maps. The constructor makes sure a first world record exists, then creates and initialises the
 * world model over it; LaterInit passes a later start-up step on to that world. The counter and
 * flag methods work directly on the maps in Data, so there is no second copy to keep in step.
 */
#include "game/model/PlayerModel.h"

#include "engine/platform/Log.h"
#include "game/model/WorldModel.h"

#include <algorithm>
#include <limits>

namespace seatwise {
namespace {

// Stops at the largest 32-bit value instead of overflowing, which is undefined for signed
// integers.
std::int32_t AddOne(std::int32_t value) {
    return value < std::numeric_limits<std::int32_t>::max() ? value + 1 : value;
}

// The counters of the main-level loss streak: which level, and how many losses of it in a row.
constexpr const char* kLossLevel = "MainLossLevel";
constexpr const char* kLossCount = "MainLossCount";

} // namespace

PlayerModel::PlayerModel(std::shared_ptr<PlayerInfo> data,
                         std::shared_ptr<const tables::GameConfigurations> tables)
    : Data(std::move(data)) {
    if (Data->WorldInfos.empty() || !Data->WorldInfos[0]) {
        // Fill keeps the default world, so this is only reachable by code that emptied the list.
        auto world = std::make_shared<WorldInfo>();
        world->InitDefault();
        // Replaces the whole list, so a null first entry goes together with whatever followed it.
        Data->WorldInfos = {world};
    }
    auto world = std::make_unique<WorldModel>(Data->WorldInfos[0], std::move(tables));
    world->ID = 1;
    WorldModels.push_back(std::move(world));
    // The local pointer is empty after the move, so the world is reached through the list.
    WorldModels.back()->InitData();
}

// Defined here, where WorldModel is complete; the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
PlayerModel::~PlayerModel() = default;

void PlayerModel::LaterInit() {
    if (!WorldModels.empty()) WorldModels[0]->LaterInit();
}

std::int32_t PlayerModel::GetEventNum(const std::string& name, bool add) {
    std::int32_t& value = Data->EventNum[name];
    if (add) value = AddOne(value);
    return value;
}

void PlayerModel::ResetEventNum(const std::string& name) {
    auto it = Data->EventNum.find(name);
    if (it != Data->EventNum.end()) it->second = 0;
}

std::int32_t PlayerModel::CountMainLoss(int level) {
    // Both references stay valid although the second lookup may insert, because a std::map does
    // not move its elements.
    std::int32_t& lostLevel = Data->EventNum[kLossLevel];
    std::int32_t& count = Data->EventNum[kLossCount];
    if (lostLevel != level) {
        lostLevel = level;
        count = 0;
    }
    // A negative stored count is treated as 0. Losses of levels 5, 5 and 6 return 1, 2 and 1.
    count = AddOne(std::max(count, 0));
    return count;
}

void PlayerModel::ClearMainLoss() {
    // The level stays stored; with the count at 0, the next loss of that same level still returns
    // 1.
    ResetEventNum(kLossCount);
}

void PlayerModel::SetReward(const std::string& key, bool state) {
    Data->RewardState[key] = state;
}

bool PlayerModel::GetRewardState(const std::string& key) {
    return Data->RewardState[key];
}

std::int32_t PlayerModel::GetCustomInfo(const std::string& name) {
    return Data->CustomInfo[name];
}

void PlayerModel::AddCustomInfo(const std::string& name) {
    auto it = Data->CustomInfo.find(name);
    if (it == Data->CustomInfo.end()) {
        engine::LogWarning("AddCustomInfo: counter \"{}\" did not exist; created", name);
        it = Data->CustomInfo.emplace(name, 0).first;
    }
    it->second = AddOne(it->second);
}

} // namespace seatwise
