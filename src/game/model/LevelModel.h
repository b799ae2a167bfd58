#pragma once
// A main level: number and map from its LevelData row.
#include "game/model/BaseLevelModel.h"

namespace seatwise {
namespace tables {
class LevelData;
}

class LevelModel : public BaseLevelModel {
public:
    explicit LevelModel(const tables::LevelData& data) : Data(&data) {}

    int ID() const override;
    int MapID() const override;

    const tables::LevelData* Data;
};

} // namespace seatwise
