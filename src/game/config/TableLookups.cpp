/*
 * Finds rows in the loaded game tables by plain scans or by position, without building an index.
 * Single lookups return a pointer or nullptr, and group lookups return lists of pointers, empty
 * when nothing matches. The pointers lead into the tables passed in, so those must outlive the
 * results and stay unchanged while they are used.
 */
#include "game/config/TableLookups.h"

#include "GameConfigurations.pb.h"

#include <algorithm>

namespace seatwise {
namespace {

// First row of `rows` for which `match` holds, or nullptr.
template <typename Row, typename Match>
const Row* First(const google::protobuf::RepeatedPtrField<Row>& rows, Match match) {
    // Scans from the start, so when two rows match, the earlier one in the table wins.
    auto it = std::find_if(rows.begin(), rows.end(), match);
    return it == rows.end() ? nullptr : &*it;
}

// Every row of `rows` for which `match` holds, in file order.
template <typename Row, typename Match>
std::vector<const Row*> All(const google::protobuf::RepeatedPtrField<Row>& rows, Match match) {
    std::vector<const Row*> found;
    // Taken by reference so that the stored address is that of the table's row, not of a copy in
    // the loop.
    for (const Row& row : rows) {
        if (match(row)) found.push_back(&row);
    }
    return found;
}

} // namespace

const tables::LevelData* TableLookups::MainLevel(const tables::GameConfigurations& data, int level) {
    // Levels count from 1 and rows from 0, so level 1 is row 0 and the last level equals the row
    // count. Level 0 or one past the end gives nullptr.
    if (level < 1 || level > data.m_leveldata_size()) return nullptr;
    return &data.m_leveldata(level - 1);
}

const tables::MapData* TableLookups::FindMap(const tables::GameConfigurations& data, std::int32_t mapId) {
    return First(data.m_mapdata(), [mapId](const tables::MapData& row) { return row.mapid() == mapId; });
}

std::vector<const tables::InfoData*> TableLookups::CluesOfMap(const tables::GameConfigurations& data,
                                                              std::int32_t mapId) {
    return All(data.m_infodata(), [mapId](const tables::InfoData& row) { return row.mapid() == mapId; });
}

const tables::InfoData* TableLookups::FindClue(std::span<const tables::InfoData* const> clues,
                                               std::int32_t id) {
    // Searches a list already narrowed down, such as the result of CluesOfMap, so an id has to be
    // unique only within that list. The entries are read without a null test.
    auto it = std::find_if(clues.begin(), clues.end(),
                           [id](const tables::InfoData* row) { return row->id() == id; });
    return it == clues.end() ? nullptr : *it;
}

TableLookups::NameLists TableLookups::NamesByType(const tables::GameConfigurations& data) {
    NameLists lists;
    // One pass groups the rows by type, and each list keeps the table's order.
    for (const tables::NameData& row : data.m_namedata())
        lists[row.type()].push_back(&row);
    return lists;
}

std::vector<const tables::PlotLevelData*> TableLookups::LevelsOfPlot(const tables::GameConfigurations& data,
                                                                     std::int32_t plotId) {
    return All(data.m_plotleveldata(),
               [plotId](const tables::PlotLevelData& row) { return row.plotid() == plotId; });
}

int TableLookups::DayLevelIndex(const tables::GameConfigurations& data, int dayOfYear) {
    const int rows = data.m_dayleveldata_size();
    // Must come before the remainder, as dividing by zero is undefined; DayLevelFor turns the -1
    // into nullptr.
    if (rows == 0) return -1;
    // A day outside 1..366 would only come from a broken clock; keep the index in range anyway.
    const int index = dayOfYear % rows;
    // With 7 rows, day 1 gives index 1, day 7 gives 0 and day 366 gives 2. The remainder keeps the
    // sign of the day, so -1 gives -1 and is moved up to 6.
    return index < 0 ? index + rows : index;
}

const tables::DayLevelData* TableLookups::DayLevelFor(const tables::GameConfigurations& data, int dayOfYear) {
    const int index = DayLevelIndex(data, dayOfYear);
    return index < 0 ? nullptr : &data.m_dayleveldata(index);
}

const tables::SkinData* TableLookups::FindSkin(const tables::GameConfigurations& data, std::int32_t skinType,
                                               std::int32_t id) {
    return First(data.m_skindata(), [skinType, id](const tables::SkinData& row) {
        // Both fields must match, so the same id may appear under different skin types.
        return row.skintype() == skinType && row.id() == id;
    });
}

std::vector<const tables::SkinData*> TableLookups::SkinsOfType(const tables::GameConfigurations& data,
                                                               std::int32_t skinType) {
    return All(data.m_skindata(),
               [skinType](const tables::SkinData& row) { return row.skintype() == skinType; });
}

const tables::WeekTaskData* TableLookups::FindWeekTask(const tables::GameConfigurations& data,
                                                       std::int32_t id) {
    // Compares the id field, so the result does not depend on the order of the rows while ids are
    // unique.
    return First(data.m_weektaskdata(), [id](const tables::WeekTaskData& row) { return row.id() == id; });
}

} // namespace seatwise
