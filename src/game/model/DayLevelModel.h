#pragma once
// The daily challenge as a playable level: the day's row of the rotation gives
// its number (the row's ID), the pass-rate range and the reward its win pays,
// and its map, unless the day got a generated puzzle (UsePuzzle): then the
// room's empty map is filled with that puzzle's persons and clues.
#include "game/model/BaseLevelModel.h"
#include "game/model/CurrencyType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace seatwise {
namespace tables {
class DayLevelData;
class InfoData;
class MapData;
} // namespace tables

class DayLevelModel : public BaseLevelModel {
public:
    explicit DayLevelModel(const tables::DayLevelData& data);
    ~DayLevelModel() override;

    int ID() const override;
    int MapID() const override;
    // What a win pays: the row's RewardType and RewardNum.
    CurrencyType RewardType() const;
    std::int32_t RewardNum() const;

    // Plays `puzzle` in the room whose empty map prefab is `mapName`; `icon` (0: the row's) is the
    // map picture the panel shows. Its clue rows are numbered 1.. in the puzzle's clue order.
    void UsePuzzle(std::shared_ptr<const game::solver::Puzzle> puzzle, const std::string& mapName, int icon);
    bool IsGenerated() const { return generatedMap_ != nullptr; }

    const tables::DayLevelData* Data;

private:
    std::unique_ptr<tables::MapData> generatedMap_;
    std::vector<std::unique_ptr<tables::InfoData>> generatedClues_;
    int icon_ = 0;
};

} // namespace seatwise
