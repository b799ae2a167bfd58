#pragma once
// The daily challenge as a playable level: the day's row of the rotation gives
// its map, its number (the row's ID) and the reward its win pays.
#include "game/model/BaseLevelModel.h"
#include "game/model/CurrencyType.h"

#include <cstdint>

namespace seatwise {
namespace tables {
class DayLevelData;
}

class DayLevelModel : public BaseLevelModel {
public:
    explicit DayLevelModel(const tables::DayLevelData& data) : Data(&data) {}

    int ID() const override;
    int MapID() const override;
    // What a win pays: the row's RewardType and RewardNum.
    CurrencyType RewardType() const;
    std::int32_t RewardNum() const;

    const tables::DayLevelData* Data;
};

} // namespace seatwise
