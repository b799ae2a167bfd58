// The daily challenge on the real game: the home tile, the day locked until
// an advert, the day's map played as a level, its win marking the day done
// and paying the day's reward (from the table), the finished state kept until
// the game starts on a new day, which locks the next map again.
#include "StoryHarness.h"

#include "GameConfigurations.pb.h"
#include "engine/ui/Image.h"
#include "game/model/DayLevelModel.h"
#include "game/model/WorldInfo.h"
#include "game/puzzle/GamePanel.h"
#include "game/screens/daily/DayChallengePanel.h"

#include <regex>

namespace seatwise::story {
namespace {

// Which of the three buttons the panel shows: advert, enter, finished.
std::string DayButtons() {
    std::string shown;
    for (const char* path : {"Root/ADButton", "Root/Enter", "Root/Finish"})
        if (LevelSession::Shown("DayChallengePanel", path)) shown += std::string(path).substr(5) + " ";
    return shown;
}

TEST(DailyChallenge, PassRateIsShownInPercentWithItsColourClosed) {
    EXPECT_EQ(DayChallengePanel::PassRateText(0.725f), "实时通关率：<color=#fe0707>72.5%</color>");
    EXPECT_EQ(DayChallengePanel::PassRateText(0.42f), "实时通关率：<color=#fe0707>42%</color>");
}

TEST(DailyChallenge, LockedThenUnlockedByAnAdvertThenPlayedAndDoneUntilTheNextDay) {
    MetaSession s;
    s.HomeAt(5);
    WorldModel& world = LevelSession::World();
    ASSERT_TRUE(world.DayLevel);
    EXPECT_EQ(world.DayLevelState(), -1) << "a new day starts locked";
    EXPECT_TRUE(LevelSession::Shown("MainPanel", "Root/Middle/DayChallenge/Tip"));

    s.TapAndSettle("MainPanel", "Root/Middle/DayChallenge");
    ASSERT_TRUE(Harness::IsOpen("DayChallengePanel"));
    EXPECT_EQ(DayButtons(), "ADButton ");
    const tables::DayLevelData& day = *world.CurrentDayData;
    const int mapToday = day.mapid();
    // The picture of the room the day's puzzle is set in.
    ASSERT_TRUE(world.DayLevel->IsGenerated());
    EXPECT_EQ(Harness::PanelChild("DayChallengePanel", "Root/Icon")->GetComponent<engine::Image>()->Sprite(),
              "LevelIcon/" + std::to_string(world.DayLevel->MapID()));
    // The rate lies in the day's range, in percent, at most two decimals.
    const std::string info = LevelSession::TextOf("DayChallengePanel", "Root/Info");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(>(\d+(\.\d{1,2})?)%</color>$)"))) << info;
    const double rate = std::stod(m[1]);
    EXPECT_GE(rate, day.value(0) * 100 - 0.01);
    EXPECT_LE(rate, day.value(1) * 100 + 0.01);
    const DayLevelModel& level = *world.DayLevel;
    EXPECT_EQ(LevelSession::TextOf("DayChallengePanel", "Root/Reward/Num"),
              "+" + std::to_string(level.RewardNum()));

    s.Tap("DayChallengePanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([&] { return world.DayLevelState() == 0; }, 240));
    s.H().Run(2);
    EXPECT_EQ(DayButtons(), "Enter ");

    const int mainLevel = DataContral::CurrentLevel();
    s.Tap("DayChallengePanel", "Root/Enter");
    ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::InLevel(); }, 240));
    EXPECT_FALSE(Harness::IsOpen("DayChallengePanel"));
    EXPECT_EQ(DataContral::CurrentLevelModel(), world.DayLevel.get());
    EXPECT_EQ(LevelSession::Panel().LevelTmp()->GetText(), GamePanel::kDayTitle);
    EXPECT_EQ(LevelSession::Panel().HPNum, GamePanel::kMaxHP);

    const float before = LevelSession::Currency(level.RewardType());
    s.WinLevel();
    EXPECT_EQ(world.DayLevelState(), 1);
    EXPECT_FLOAT_EQ(LevelSession::Currency(level.RewardType()), before + level.RewardNum()) << "paid at once";
    EXPECT_EQ(DataContral::Load<PlayerInfo>()->WorldInfos.at(0)->DayLevelState, 1) << "and saved";
    EXPECT_EQ(DataContral::CurrentLevel(), mainLevel) << "the main line stays";
    EXPECT_TRUE(s.LevelEnds().empty());

    // Back home the day's screen shows it done.
    s.H().RunSeconds(1.1);
    s.Tap("FinishPanel", "Root/Next");
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("DayChallengePanel"); }, 240));
    s.H().RunSeconds(0.7);
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "DayChallengePanel"}));
    EXPECT_EQ(DayButtons(), "Finish ");
    EXPECT_FALSE(LevelSession::Shown("MainPanel", "Root/Middle/DayChallenge/Tip"));
    EXPECT_EQ(world.levelType, LevelType::Main);

    // The same day, opened again: still done.
    s.ComeBack(0);
    s.TapAndSettle("MainPanel", "Root/Middle/DayChallenge");
    EXPECT_EQ(DayButtons(), "Finish ");

    // The next day: the next map, locked again.
    s.ComeBack(1);
    EXPECT_EQ(LevelSession::World().DayLevelState(), -1);
    EXPECT_NE(LevelSession::World().CurrentDayData->mapid(), mapToday);
    s.TapAndSettle("MainPanel", "Root/Middle/DayChallenge");
    EXPECT_EQ(DayButtons(), "ADButton ");
}

TEST(DailyChallenge, WithoutEnergyThePanelStaysUnderTheNoEnergyDialog) {
    MetaSession s;
    s.HomeAt(5, 0);
    LevelSession::World().SetDayLevelState(0);
    s.TapAndSettle("MainPanel", "Root/Middle/DayChallenge");
    s.TapAndSettle("DayChallengePanel", "Root/Enter");
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "DayChallengePanel", "NoHPPanel"}));
    EXPECT_EQ(s.ActiveScene(), "ReadyScene");
}

} // namespace
} // namespace seatwise::story
