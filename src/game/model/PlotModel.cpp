/*
 * Builds a story chapter's levels from the tables and answers progress questions from the player
 * model's counters and flags. Init has to run first, since the other methods read the table row it
 * stores. For a played level the order is Select, then AddLevel after a win, then NextLevel, which
 * depends on the count AddLevel may just have raised.
 */
#include "game/model/PlotModel.h"

#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "game/config/TableLookups.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerModel.h"

namespace seatwise {
namespace {

// Null when the player model does not exist, after logging it; the callers then answer 0 or false,
// or change nothing.
PlayerModel* Player() {
    if (!DataContral::Player()) engine::LogError("PlotModel: the player model is not built");
    return DataContral::Player().get();
}

} // namespace

void PlotModel::Init(const tables::PlotData& data, const tables::GameConfigurations& tables) {
    Data = &data;
    Levels.clear();
    // CurrentLevel points into Levels, so it would dangle once the list is cleared.
    CurrentLevel = nullptr;
    int index = 0;
    for (const tables::PlotLevelData* row : TableLookups::LevelsOfPlot(tables, data.plotid())) {
        auto level = std::make_unique<PlotLevelModel>(*row, index++);
        level->Init(tables);
        Levels.push_back(std::move(level));
    }
}

int PlotModel::ID() const {
    return Data->plotid();
}
std::string PlotModel::Title() const {
    return Data->plottatle();
}
int PlotModel::NeedADNum() const {
    return Data->adnum();
}
std::string PlotModel::Icon() const {
    return "Icon/Plot/" + Data->iconname();
}

// Prefix "PlotReward" and chapter 3 give "PlotReward3", which keeps the chapters apart in the
// shared maps.
std::string PlotModel::Key(const char* prefix) const {
    return prefix + std::to_string(ID());
}

int PlotModel::FinishIndex() const {
    PlayerModel* p = Player();
    return p ? p->GetEventNum(Key("PlotFinishIndex"), false) : 0;
}

int PlotModel::FinishADNum() const {
    PlayerModel* p = Player();
    return p ? p->GetEventNum(Key("PlotFinishADNum"), false) : 0;
}

bool PlotModel::HasGetReward() const {
    PlayerModel* p = Player();
    return p && p->GetRewardState(Key("PlotReward"));
}

void PlotModel::AddLevel() {
    if (!CurrentLevel) {
        engine::LogError("PlotModel {}: AddLevel without a chosen level", ID());
        return;
    }
    // Replaying a finished level does not advance the chapter.
    if (CurrentLevel->IsFinish()) return;
    if (PlayerModel* p = Player()) p->GetEventNum(Key("PlotFinishIndex"), true);
}

PlotLevelModel* PlotModel::NextLevel() const {
    if (!CurrentLevel) return nullptr;
    const int next = CurrentLevel->Index + 1;
    // The finish count is also the index of the first unfinished level. With 5 levels and a count
    // of 2, level index 1 leads on to index 2, but index 2 gives null until the count reaches 3.
    if (next >= static_cast<int>(Levels.size()) || next > FinishIndex()) return nullptr;
    return Levels[static_cast<std::size_t>(next)].get();
}

void PlotModel::ShowAD() {
    if (PlayerModel* p = Player()) p->GetEventNum(Key("PlotFinishADNum"), true);
}

void PlotModel::GetReward() {
    if (PlayerModel* p = Player()) p->SetReward(Key("PlotReward"), true);
}

} // namespace seatwise
