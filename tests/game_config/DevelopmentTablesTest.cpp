// The tables file and config assets of the build: they load, and their rows
// hang together the way the game relies on (every level has a map and clues,
// every clue has a name for each "*", the daily table is not empty …).
#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/ResourcesConfig.h"
#include "game/config/Settings.h"
#include "game/config/TableLookups.h"
#include "game/config/TablesFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace seatwise {
namespace {

// The tables are loaded once for the whole suite and shared read-only, so no test can change what
// another one sees. Each test that reads them asserts the pointer first, so a failed load ends in
// a failed assertion rather than a null dereference.
class DevelopmentTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        // Also needed by ConfigAssetsLoad, which never touches the tables but reads its assets
        // from this root.
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        std::string error;
        data_ = TablesFile::Load(error);
        ASSERT_TRUE(data_) << error;
    }
    static std::shared_ptr<const tables::GameConfigurations> data_;
};
std::shared_ptr<const tables::GameConfigurations> DevelopmentTables::data_;

// Collects the map ids of the story, plot and daily tables into one list and puts each through the
// same checks. A map used by several levels is simply checked again.
TEST_F(DevelopmentTables, EveryPlayedMapHasItsRowAndClues) {
    ASSERT_TRUE(data_);
    ASSERT_GT(data_->m_leveldata_size(), 10) << "story chapters open after level 10";
    std::vector<std::int32_t> played;
    for (const auto& level : data_->m_leveldata())
        played.push_back(level.mapid());
    for (const auto& level : data_->m_plotleveldata())
        played.push_back(level.mapid());
    for (const auto& day : data_->m_dayleveldata())
        played.push_back(day.mapid());
    for (std::int32_t mapId : played) {
        // The missing row ends the test through ASSERT, because the checks after it read through
        // the pointer.
        const auto* map = TableLookups::FindMap(*data_, mapId);
        ASSERT_NE(map, nullptr) << "map " << mapId;
        EXPECT_FALSE(map->mapname().empty()) << "map " << mapId;
        // Reads as "if difficult, then a time above zero"; an ordinary map may leave its time at
        // 0.
        EXPECT_TRUE(!map->isdifficult() || map->gametime() > 0)
            << "difficult map " << mapId << " needs a countdown";
        EXPECT_FALSE(TableLookups::CluesOfMap(*data_, mapId).empty()) << "map " << mapId;
    }
}

// Each star in the text is paired with one entry of the person list, so a text with two stars
// needs exactly two ids. One too many fails just like one too few.
TEST_F(DevelopmentTables, EveryStarOfAClueHasAName) {
    ASSERT_TRUE(data_);
    for (const auto& clue : data_->m_infodata()) {
        const auto stars = std::count(clue.conditioninfo().begin(), clue.conditioninfo().end(), '*');
        EXPECT_EQ(stars, clue.namepersonid_size()) << "map " << clue.mapid() << " clue " << clue.id();
    }
}

TEST_F(DevelopmentTables, DailyChaptersSkinsAndTasksAreUsable) {
    ASSERT_TRUE(data_);
    ASSERT_GT(data_->m_dayleveldata_size(), 0);
    for (const auto& day : data_->m_dayleveldata()) {
        // Both values are read by index right after this, so a shorter row has to stop the test
        // here. They form a range with the lower end first; equal ends are allowed.
        ASSERT_GE(day.value_size(), 2) << "daily row " << day.id();
        EXPECT_LE(day.value(0), day.value(1));
    }
    for (const auto& plot : data_->m_plotdata()) {
        EXPECT_FALSE(TableLookups::LevelsOfPlot(*data_, plot.plotid()).empty())
            << "chapter " << plot.plotid();
        // The table holds only the icon's name; the folder is put in front here, so a sprite
        // stored elsewhere counts as missing.
        EXPECT_TRUE(engine::Resources::Exists("Icon/Plot/" + plot.iconname(), engine::ResourceKind::Sprite))
            << plot.iconname();
    }
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_NE(TableLookups::FindSkin(*data_, kind, 1), nullptr) << "skin 1 is every kind's default";
    for (const auto& name : TableLookups::NamesByType(*data_))
        EXPECT_FALSE(name.second.empty());
    EXPECT_GE(data_->m_weektaskdata_size(), 5) << "the week has five task slots";
}

TEST_F(DevelopmentTables, ConfigAssetsLoad) {
    std::string error;
    auto config = ResourcesConfig::Load(error);
    ASSERT_TRUE(config) << error;
    // Exact counts: a new currency or grade icon needs this number changed along with the asset.
    EXPECT_EQ(config->CurrencyIcons().size(), 5u);
    EXPECT_EQ(config->SkinGradeIcons().size(), 3u);
    for (const auto& icon : config->CurrencyIcons())
        EXPECT_TRUE(engine::Resources::Exists(icon, engine::ResourceKind::Sprite)) << icon;
    for (const auto& icon : config->SkinGradeIcons())
        EXPECT_TRUE(engine::Resources::Exists(icon, engine::ResourceKind::Sprite)) << icon;

    const Settings settings = Settings::Load(::testing::TempDir()); // no settings.json there
    // Only the lengths of the account values are compared, so one account can replace another of
    // the same format without a change here.
    EXPECT_EQ(settings.GetString("ads.AppId").size(), 14u);
    EXPECT_EQ(settings.GetString("ads.AppKey").size(), 33u);
    EXPECT_EQ(settings.GetString("ads.RewardedVideoID").size(), 14u);
}

} // namespace
} // namespace seatwise
