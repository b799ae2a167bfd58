/*
 * Checks the level models and the story chapters over the fixture's small world. One part reads
 * maps and clues through a level and draws the persons' names for a play; the other selects
 * chapter levels, advances the chapter and unlocks it by adverts. A chapter moves on only through
 * a selected level: Select comes first, then AddLevel. Progress and rewards end up in the player
 * data under keys that carry the chapter number.
 */
#include "ModelFixture.h"

#include "game/model/BaseLevelModel.h"
#include "game/model/PlotModel.h"

#include <set>

namespace seatwise::testing {
namespace {

PersonData Person(int id, NameType type, std::string custom = {}) {
    PersonData p;
    // Person and seat share one id, as these tests look at names only.
    p.PersonID = p.SeatID = id;
    p.Name_Type = type;
    p.CustomName = std::move(custom);
    return p;
}

class LevelAndStoryTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Start();
    }
    // The index counts from 0 while the stored keys count from 1, so Chapter(0) writes to
    // PlotReward1.
    PlotModel& Chapter(int index) { return *World().Plots[static_cast<std::size_t>(index)]; }
};

TEST_F(LevelAndStoryTest, LevelModelFindsItsMapAndClues) {
    BaseLevelModel& level = *World().Levels[0];
    EXPECT_EQ(level.MapID(), 101);
    EXPECT_EQ(level.InfoNum(), 3);
    ASSERT_NE(level.GetInfoStr(2), nullptr);
    EXPECT_EQ(level.GetInfoStr(2)->id(), 2);
    // Clues are looked up by id, and an unknown id gives null.
    EXPECT_EQ(level.GetInfoStr(9), nullptr);
    EXPECT_FALSE(level.HasPersonData());
    EXPECT_EQ(World().Levels[1]->InfoNum(), 0);

    // A level whose map has no row: nothing to read, no crash.
    tables->mutable_m_leveldata(2)->set_mapid(999);
    Restart("2026-03-02T10:00:00");
    EXPECT_EQ(World().Levels[2]->MapData, nullptr);
    EXPECT_EQ(World().Levels[2]->MapName(), "");
    EXPECT_FALSE(World().IsLevelDifficult(3));
}

TEST_F(LevelAndStoryTest, NamesAreUniqueWithinAPlayAndRedrawnEachPlay) {
    BaseLevelModel& level = *World().Levels[0];
    level.PersonDatas =
        std::vector<PersonData>{Person(1, NameType::男人), Person(2, NameType::男人),
                                Person(3, NameType::自定义, "小明"), Person(4, NameType::女人)};
    std::set<std::pair<std::string, std::string>> pairs;
    // Each play must give the two men different names, while one pair may recur. Twenty plays only
    // have to yield more than one pair.
    for (int play = 0; play < 20; ++play) {
        level.RefreshPersonName(World());
        const std::string a = level.GetPersionName(1), b = level.GetPersionName(2);
        EXPECT_NE(a, b);
        EXPECT_NE(a, "");
        // A custom name is taken as it stands and is not redrawn.
        EXPECT_EQ(level.GetPersionName(3), "小明");
        pairs.emplace(a, b);
    }
    EXPECT_GT(pairs.size(), 1u);
    EXPECT_EQ(level.GetPersonData(4)->Name_Type, NameType::女人);
    EXPECT_EQ(level.GetPersonData(7), nullptr);
}

TEST_F(LevelAndStoryTest, TooFewNamesOrAnEmptyCustomNameAreLoggedNotHung) {
    BaseLevelModel& level = *World().Levels[0];
    level.PersonDatas = std::vector<PersonData>{Person(1, NameType::女人), Person(2, NameType::女人),
                                                Person(3, NameType::女人), Person(4, NameType::自定义),
                                                Person(5, NameType::猫)};
    // Resets the count so that only the errors of the next refresh are in it: 1 + 1 + 2 = 4.
    engine::Log::ResetCounts();
    level.RefreshPersonName(World());
    // The third woman (pool of two), the empty custom name, and the cat (no pool: two lines).
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 4u);
    EXPECT_EQ(level.GetPersionName(4), "");
    EXPECT_EQ(level.GetPersionName(5), "");
    EXPECT_NE(level.GetPersionName(1), level.GetPersionName(2));
}

TEST_F(LevelAndStoryTest, ChapterProgress) {
    PlotModel& plot = Chapter(0);
    World().CurrentPlot = &plot;
    ASSERT_EQ(plot.AllLevel().size(), 4u);
    EXPECT_EQ(plot.Icon(), "Icon/Plot/Plot_1");
    EXPECT_TRUE(plot.IsUnlock()); // ADNum 0
    EXPECT_TRUE(plot.AllLevel()[0]->IsCurrent());
    for (int i = 0; i < 4; ++i) {
        // The chapter advances by the selected level, so each one is selected before it is added:
        // four passes bring the index from 0 to 4.
        plot.Select(plot.AllLevel()[static_cast<std::size_t>(i)].get());
        plot.AddLevel();
    }
    EXPECT_TRUE(plot.IsFinish());
    for (const auto& level : plot.AllLevel()) {
        EXPECT_TRUE(level->IsFinish());
        // After the last level nothing is current any more, as the index has moved past the end.
        EXPECT_FALSE(level->IsCurrent());
    }
    plot.Select(plot.AllLevel()[1].get()); // replaying a finished level
    plot.AddLevel();
    // A replay must not push the index to 5 or set it back to 2.
    EXPECT_EQ(plot.FinishIndex(), 4);
    EXPECT_EQ(plot.AllLevel()[1]->ID(), 2);
    EXPECT_EQ(plot.AllLevel()[1]->MapID(), 102);

    EXPECT_FALSE(plot.HasGetReward());
    plot.GetReward();
    EXPECT_TRUE(plot.HasGetReward());
    EXPECT_TRUE(DataContral::playerData()->RewardState.at("PlotReward1"));
    EXPECT_EQ(DataContral::playerData()->EventNum.at("PlotFinishIndex1"), 4);
}

TEST_F(LevelAndStoryTest, ChapterUnlocksByAdverts) {
    PlotModel& plot = Chapter(1);
    World().CurrentPlot = &plot;
    EXPECT_FALSE(plot.IsUnlock());
    EXPECT_FALSE(plot.AllLevel()[0]->IsUnlock());
    // This chapter needs two adverts: one leaves it locked, the second opens it, and its levels
    // follow the chapter's lock.
    plot.ShowAD();
    EXPECT_FALSE(plot.IsUnlock());
    plot.ShowAD();
    EXPECT_TRUE(plot.IsUnlock());
    EXPECT_TRUE(plot.AllLevel()[0]->IsUnlock());

    // Story level chosen: it is the current level model.
    World().levelType = LevelType::Plot;
    plot.Select(plot.AllLevel()[0].get());
    EXPECT_EQ(DataContral::CurrentLevelModel(), plot.AllLevel()[0].get());
    EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 1);
}

} // namespace
} // namespace seatwise::testing
