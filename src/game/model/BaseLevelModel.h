#pragma once
// A playable level: its map row, the clues of that map, the persons to seat
// and the names they carry in the current play. Main and story levels differ
// only in where their number and map id come from.
#include "game/model/PersonData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::solver {
class Puzzle;
}

namespace seatwise {
namespace tables {
class GameConfigurations;
class InfoData;
class MapData;
} // namespace tables

class WorldModel;

class BaseLevelModel {
public:
    virtual ~BaseLevelModel() = default;

    // Level number (0 in the base) and map id (0 in the base).
    virtual int ID() const { return 0; }
    virtual int MapID() const { return 0; }

    // Finds the clues and the map row of MapID() in the tables; clears the names.
    void Init(const tables::GameConfigurations& tables);

    int InfoNum() const { return static_cast<int>(InfoDatas.size()); }
    int PersonNum() const { return PersonDatas ? static_cast<int>(PersonDatas->size()) : 0; }
    bool HasPersonData() const { return PersonDatas && !PersonDatas->empty(); }
    // Map row values; empty/false/0 (and a logged content error) when the level has no map row.
    std::string MapName() const;
    bool IsDifficult() const;
    float GameTime() const;
    // First clue with that number, or nullptr.
    const tables::InfoData* GetInfoStr(std::int32_t id) const;
    // First person with that number, or nullptr.
    const PersonData* GetPersonData(std::int32_t personId) const;

    // Draws the names for a new play from `world`'s name pools: random-name
    // persons get names unused in this play; custom names are taken as they are.
    void RefreshPersonName(const WorldModel& world);
    // The name given by the last RefreshPersonName; empty (and a logged error) for a person without one.
    std::string GetPersionName(std::int32_t personId) const;

    // Absent until the level scene sets it; then kept for later plays of the run.
    std::optional<std::vector<PersonData>> PersonDatas;
    std::vector<const tables::InfoData*> InfoDatas;
    const tables::MapData* MapData = nullptr;
    std::map<std::int32_t, std::string> NameDictionary;
    // The level as the solver reads it (persons by number, clues in row order): made with the day's
    // puzzle, else read on first need from the level's "Puzzles/<MapName>" (LevelPuzzle::Of).
    std::shared_ptr<const game::solver::Puzzle> SolverPuzzle;
};

} // namespace seatwise
