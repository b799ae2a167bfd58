/*
 * Builds small GameConfigurations messages in memory and checks how lookups over their repeated
 * rows behave: file order is kept, the first of several matches wins, and a miss gives null or an
 * empty list. Each test fills a message of its own, so nothing carries over from one to the next.
 * Results are pointers to rows, so the message has to stay alive and unchanged while they are
 * read.
 */
#include "game/config/TableLookups.h"
#include "GameConfigurations.pb.h"

#include <gtest/gtest.h>

namespace seatwise {
namespace {

using tables::GameConfigurations;

// Appends without looking for an existing id, which is how the first test gets two rows for map 5.
void AddMap(GameConfigurations& data, int mapId, const std::string& name) {
    auto* row = data.add_m_mapdata();
    row->set_mapid(mapId);
    row->set_mapname(name);
}

void AddClue(GameConfigurations& data, int mapId, int id, const std::string& text) {
    auto* row = data.add_m_infodata();
    row->set_mapid(mapId);
    row->set_id(id);
    row->set_conditioninfo(text);
}

TEST(TableLookups, MapsAndCluesTakeTheFirstRowInFileOrder) {
    GameConfigurations data;
    AddMap(data, 5, "Map_5a");
    AddMap(data, 6, "Map_6");
    AddMap(data, 5, "Map_5b");
    AddClue(data, 5, 1, "a");
    AddClue(data, 6, 1, "other map");
    AddClue(data, 5, 2, "b");
    // Same map and number as the first clue. CluesOfMap must keep it as a third entry, while
    // FindClue must still stop at "a".
    AddClue(data, 5, 1, "duplicate number");

    ASSERT_NE(TableLookups::FindMap(data, 5), nullptr);
    EXPECT_EQ(TableLookups::FindMap(data, 5)->mapname(), "Map_5a");
    EXPECT_EQ(TableLookups::FindMap(data, 7), nullptr);

    const auto clues = TableLookups::CluesOfMap(data, 5);
    ASSERT_EQ(clues.size(), 3u);
    EXPECT_EQ(clues[0]->conditioninfo(), "a");
    EXPECT_EQ(clues[1]->conditioninfo(), "b");
    EXPECT_EQ(clues[2]->conditioninfo(), "duplicate number");
    EXPECT_EQ(TableLookups::FindClue(clues, 1)->conditioninfo(), "a");
    EXPECT_EQ(TableLookups::FindClue(clues, 9), nullptr);
    EXPECT_TRUE(TableLookups::CluesOfMap(data, 8).empty());
}

TEST(TableLookups, MainLevelsArePositions) {
    GameConfigurations data;
    // The ids are out of order on purpose: level 1 must give map 30, the first row, so neither
    // sorting nor matching by id would pass. Level numbers start at 1, which puts 0 and 4 just
    // outside the three rows.
    for (int mapId : {30, 10, 20})
        data.add_m_leveldata()->set_mapid(mapId);
    EXPECT_EQ(TableLookups::MainLevel(data, 0), nullptr);
    EXPECT_EQ(TableLookups::MainLevel(data, 1)->mapid(), 30);
    EXPECT_EQ(TableLookups::MainLevel(data, 3)->mapid(), 20);
    EXPECT_EQ(TableLookups::MainLevel(data, 4), nullptr);
    // A level whose map has no row: the level exists, its map does not.
    EXPECT_EQ(TableLookups::FindMap(data, TableLookups::MainLevel(data, 1)->mapid()), nullptr);
}

TEST(TableLookups, NamesGroupByTypeKeepingOrder) {
    GameConfigurations data;
    // The two rows of type 2 are not adjacent, so grouping has to collect across the whole table.
    // Types 2, 1 and 4 make three lists.
    const std::pair<int, const char*> rows[] = {{2, "小红"}, {1, "小明"}, {2, "丽丽"}, {4, "旺财"}};
    for (auto [type, name] : rows) {
        auto* row = data.add_m_namedata();
        row->set_type(type);
        row->set_name(name);
    }
    const auto lists = TableLookups::NamesByType(data);
    ASSERT_EQ(lists.size(), 3u);
    ASSERT_EQ(lists.at(2).size(), 2u);
    EXPECT_EQ(lists.at(2)[0]->name(), "小红");
    EXPECT_EQ(lists.at(2)[1]->name(), "丽丽");
    EXPECT_FALSE(lists.contains(3)) << "a type without rows has no list";
}

TEST(TableLookups, ChapterLevelsInFileOrder) {
    GameConfigurations data;
    // Naming std::pair in the first element fixes the list's type; the bare braces after it could
    // not be deduced alone.
    for (auto [plot, map] : {std::pair{1, 11}, {2, 21}, {1, 12}}) {
        auto* row = data.add_m_plotleveldata();
        row->set_plotid(plot);
        row->set_mapid(map);
    }
    const auto levels = TableLookups::LevelsOfPlot(data, 1);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->mapid(), 11);
    EXPECT_EQ(levels[1]->mapid(), 12);
    EXPECT_TRUE(TableLookups::LevelsOfPlot(data, 3).empty());
}

TEST(TableLookups, DailyRowIsDayOfYearModuloRows) {
    GameConfigurations data;
    // With no rows there is nothing to divide by, so the index is -1 and the row null.
    EXPECT_EQ(TableLookups::DayLevelIndex(data, 1), -1);
    EXPECT_EQ(TableLookups::DayLevelFor(data, 1), nullptr);
    for (int i = 0; i < 7; ++i)
        data.add_m_dayleveldata()->set_mapid(100 + i);
    // With seven rows the index is day % 7: day 1 takes row 1, day 7 wraps to row 0, and 365 = 52
    // * 7 + 1 gives row 1 again.
    const std::pair<int, int> cases[] = {{1, 1}, {7, 0}, {8, 1}, {365, 1}, {366, 2}};
    for (auto [day, index] : cases) {
        EXPECT_EQ(TableLookups::DayLevelIndex(data, day), index) << "day " << day;
        EXPECT_EQ(TableLookups::DayLevelFor(data, day)->mapid(), 100 + index) << "day " << day;
    }
}

TEST(TableLookups, SkinsAreKeyedPerKind) {
    GameConfigurations data;
    // Id 1 exists in both kinds, so a lookup by id alone would return the wrong skin. The last row
    // repeats kind 1, id 1 and must lose to the earlier one.
    const std::tuple<int, int, const char*> rows[] = {
        {0, 1, "培根"}, {1, 1, "铁锅"}, {0, 2, "厚切"}, {1, 1, "重复"}};
    for (auto [kind, id, name] : rows) {
        auto* row = data.add_m_skindata();
        row->set_skintype(kind);
        row->set_id(id);
        row->set_name(name);
    }
    EXPECT_EQ(TableLookups::FindSkin(data, 1, 1)->name(), "铁锅");
    EXPECT_EQ(TableLookups::FindSkin(data, 0, 2)->name(), "厚切");
    EXPECT_EQ(TableLookups::FindSkin(data, 2, 1), nullptr);
    const auto meat = TableLookups::SkinsOfType(data, 0);
    ASSERT_EQ(meat.size(), 2u);
    EXPECT_EQ(meat[1]->name(), "厚切");
}

TEST(TableLookups, WeeklyTaskById) {
    GameConfigurations data;
    for (int id : {3, 1, 3})
        data.add_m_weektaskdata()->set_id(id);
    // Only row 0 gets a text, which tells it apart from row 2 with the same id.
    data.mutable_m_weektaskdata(0)->set_info("first");
    EXPECT_EQ(TableLookups::FindWeekTask(data, 3)->info(), "first");
    // Compares addresses: the result is the row inside the message, not a copy.
    EXPECT_EQ(TableLookups::FindWeekTask(data, 1), &data.m_weektaskdata(1));
    EXPECT_EQ(TableLookups::FindWeekTask(data, 2), nullptr);
}

} // namespace
} // namespace seatwise
