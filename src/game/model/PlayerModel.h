#pragma once
// The player model: builds the one world over the first world record and
// keeps the named counters and claimed-flags of the player record.
#include "game/model/PlayerInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace seatwise {
namespace tables {
class GameConfigurations;
}

class WorldModel;

class PlayerModel {
public:
    // Builds WorldModels: one world, id 1, over Data->WorldInfos[0].
    PlayerModel(std::shared_ptr<PlayerInfo> data, std::shared_ptr<const tables::GameConfigurations> tables);
    ~PlayerModel();

    // End of start-up: the world's weekly tasks and daily resets.
    void LaterInit();
    // The daily-task model is never built in this game; kept for the callers that ask.
    void InitTask() {}

    // Creates the counter at 0 if missing; adds 1 first when `add`; returns the value.
    std::int32_t GetEventNum(const std::string& name, bool add);
    // Sets an existing counter to 0; a missing one stays missing.
    void ResetEventNum(const std::string& name);
    void SetReward(const std::string& key, bool state);
    // Creates the flag as false if missing.
    bool GetRewardState(const std::string& key);
    // One more loss of main level `level` in a row (saved with the counters); returns how many in a
    // row, this one included. A loss of another level starts the count again at 1.
    std::int32_t CountMainLoss(int level);
    // A main level was won (or skipped): the next loss is the first in a row again.
    void ClearMainLoss();
    std::int32_t GetCustomInfo(const std::string& name);
    // Adds 1 to an existing counter (a missing one is created first, and logged).
    void AddCustomInfo(const std::string& name);

    std::shared_ptr<PlayerInfo> Data;
    std::vector<std::unique_ptr<WorldModel>> WorldModels;
};

} // namespace seatwise
