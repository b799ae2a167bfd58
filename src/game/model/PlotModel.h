#pragma once
// A story chapter. Its progress lives in the player's named counters and
// flags ("PlotFinishIndex" / "PlotFinishADNum" / "PlotReward" + chapter id).
#include "game/model/PlotLevelModel.h"

#include <memory>
#include <string>
#include <vector>

namespace seatwise {
namespace tables {
class GameConfigurations;
class PlotData;
} // namespace tables

class PlayerModel;

class PlotModel {
public:
    // Builds the chapter's levels from the rows with its PlotID, in table order.
    void Init(const tables::PlotData& data, const tables::GameConfigurations& tables);

    int ID() const;
    std::string Title() const;
    int NeedADNum() const;
    // Resource path of the chapter picture.
    std::string Icon() const;
    const std::vector<std::unique_ptr<PlotLevelModel>>& AllLevel() const { return Levels; }

    int FinishIndex() const;
    int FinishADNum() const;
    bool IsUnlock() const { return FinishADNum() >= NeedADNum(); }
    bool IsFinish() const { return FinishIndex() >= static_cast<int>(Levels.size()); }
    bool HasGetReward() const;

    void Select(PlotLevelModel* level) { CurrentLevel = level; }
    // The level after the chosen one when the player may play it now (finished, or the next to
    // play); null at the chapter's end or without a chosen level.
    PlotLevelModel* NextLevel() const;
    // After a story level is won: one more level finished, unless the played one was finished already.
    void AddLevel();
    void ShowAD();
    void GetReward();

    const tables::PlotData* Data = nullptr;
    std::vector<std::unique_ptr<PlotLevelModel>> Levels;
    PlotLevelModel* CurrentLevel = nullptr;

private:
    std::string Key(const char* prefix) const;
};

} // namespace seatwise
