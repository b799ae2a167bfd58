#pragma once
// A story level: its position in the chapter gives its number. Progress
// questions refer to the world's current chapter, which the story screens
// set before showing a chapter's levels.
#include "game/model/BaseLevelModel.h"

#include <string>

namespace seatwise {
namespace tables {
class PlotLevelData;
}

class PlotLevelModel : public BaseLevelModel {
public:
    PlotLevelModel(const tables::PlotLevelData& data, int index) : Data(&data), Index(index) {}

    int ID() const override { return Index + 1; }
    int MapID() const override;

    std::string Name() const;
    // False when no chapter is current.
    bool IsFinish() const;
    bool IsCurrent() const;
    bool IsUnlock() const;

    const tables::PlotLevelData* Data;
    int Index;
};

} // namespace seatwise
