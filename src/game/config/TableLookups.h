#pragma once
// How the models find their rows in the tables: linear scans in file order,
// where "first" means the first matching row in file order. Duplicate keys are
// not an error; the first row wins. Rows are returned by pointer into the
// decoded tables, which outlive every model.
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace seatwise {
namespace tables {
class GameConfigurations;
class LevelData;
class MapData;
class InfoData;
class NameData;
class PlotLevelData;
class DayLevelData;
class SkinData;
class WeekTaskData;
} // namespace tables

class TableLookups {
public:
    using NameLists = std::map<std::int32_t, std::vector<const tables::NameData*>>;

    // Main level n, counted from 1, is row n - 1; nullptr outside [1, rows].
    static const tables::LevelData* MainLevel(const tables::GameConfigurations& data, int level);
    // First map row with that id; nullptr when the level has no map.
    static const tables::MapData* FindMap(const tables::GameConfigurations& data, std::int32_t mapId);
    // All clue rows of a map, in file order (empty when none).
    static std::vector<const tables::InfoData*> CluesOfMap(const tables::GameConfigurations& data,
                                                           std::int32_t mapId);
    // First clue of a level's clue list with that clue number; nullptr when none.
    static const tables::InfoData* FindClue(std::span<const tables::InfoData* const> clues, std::int32_t id);
    // Name rows grouped by Type, file order kept; a type without rows has no list.
    static NameLists NamesByType(const tables::GameConfigurations& data);
    // A chapter's levels in file order; the position is the story level index.
    static std::vector<const tables::PlotLevelData*> LevelsOfPlot(const tables::GameConfigurations& data,
                                                                  std::int32_t plotId);
    // Index of today's daily-challenge row: dayOfYear (1 to 366) modulo the
    // number of rows; -1 when the table is empty (a content error).
    static int DayLevelIndex(const tables::GameConfigurations& data, int dayOfYear);
    // Today's daily-challenge row; nullptr when the table is empty.
    static const tables::DayLevelData* DayLevelFor(const tables::GameConfigurations& data, int dayOfYear);
    // First skin row of that kind (BaseSkinType) with that id; ids are per kind.
    // nullptr when none.
    static const tables::SkinData* FindSkin(const tables::GameConfigurations& data, std::int32_t skinType,
                                            std::int32_t id);
    // The skins of one kind (BaseSkinType), in file order.
    static std::vector<const tables::SkinData*> SkinsOfType(const tables::GameConfigurations& data,
                                                            std::int32_t skinType);
    // First weekly task with that Id; nullptr when none.
    static const tables::WeekTaskData* FindWeekTask(const tables::GameConfigurations& data, std::int32_t id);
};

} // namespace seatwise
