/*
 * Drives the world and player models through events, direct calls and restarts: energy refill,
 * currency, level order, the daily row and named counters. Start() builds the models over the
 * player record, so tests can look at a result through the model or in playerData(), and Restart()
 * carries it through the store into a new run. Time has two separate sources: OnTimeChange events
 * count the refill down, while the fixed clock decides which day it is.
 */
#include "ModelFixture.h"

#include "game/config/Const.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/PlotModel.h"

#include <nlohmann/json.hpp>

namespace seatwise::testing {
namespace {

class WorldModelTest : public ModelFixture {
protected:
    // Writes to the record directly, past SetCurrency and its event, so it can also set an amount
    // above the cap. It needs a record to be loaded, so call Start() first.
    void SetEnergy(int amount) { DataContral::playerData()->WorldInfos[0]->Currency[0] = amount; }
};

TEST_F(WorldModelTest, FirstStart) {
    Start();
    EXPECT_EQ(Energy(), 3);
    EXPECT_EQ(World().CurrentLevel(), 1);
    // The record's own default is 0; the start raises it to the first level.
    EXPECT_EQ(World().MaxLevel(), 1);
    EXPECT_EQ(World().GetLevelState(1), 1);
    EXPECT_EQ(World().BaconRefreshTime(), 600);
    Tick(5);
    EXPECT_EQ(World().BaconRefreshTime(), 600); // held while full
    EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 1);
    EXPECT_EQ(DataContral::CurrentLevelModel()->MapName(), "Map_1");
}

TEST_F(WorldModelTest, EnergyRefillsByTickAndHoldsAtTheCap) {
    Start();
    SetEnergy(2);
    // One tick short of the 600 that an energy takes. The next tick adds it and sets the countdown
    // back to 600.
    Tick(599);
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(World().BaconRefreshTime(), 1);
    Tick();
    EXPECT_EQ(Energy(), 3);
    EXPECT_EQ(World().BaconRefreshTime(), 600);

    // Above the cap the countdown cycles and adds nothing.
    SetEnergy(6);
    // Two full rounds of 600, which would be two energy below the cap. The ten ticks after them
    // show that the countdown still runs here, whereas at exactly 3 it stands still.
    Tick(1200);
    EXPECT_EQ(Energy(), 6);
    EXPECT_EQ(World().BaconRefreshTime(), 600);
    Tick(10);
    EXPECT_EQ(World().BaconRefreshTime(), 590);
}

TEST_F(WorldModelTest, EnergyForTimeAway) {
    Start();
    // Each full 600 seconds gives one energy up to the cap of 3: 1500 seconds give two, so 1
    // becomes 3, but 2 also ends at 3. An amount already above the cap is kept, negative time
    // changes nothing, and 1e12 seconds, too many for a 32-bit int, still end at the cap.
    const struct {
        float seconds;
        int before, after;
    } cases[] = {{1500, 1, 3}, {1500, 2, 3},  {599, 2, 2},  {600, 0, 1},
                 {1500, 6, 6}, {-3000, 1, 1}, {1e12f, 0, 3}};
    for (const auto& c : cases) {
        SetEnergy(c.before);
        EvtDispatcher::Trigger(Events::OnOfflineBack, {std::any(c.seconds)});
        EXPECT_EQ(Energy(), c.after) << c.seconds << " s away with " << c.before;
    }
    EXPECT_EQ(World().BaconRefreshTime(), 600); // the countdown is not touched
}

TEST_F(WorldModelTest, SetCurrencyNeverGoesBelowZeroAndReportsTheRequest) {
    Start();
    std::vector<std::pair<CurrencyType, std::int32_t>> seen;
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener::Callable(&seen, [&](const EvtArgs& a) {
                                   seen.emplace_back(std::any_cast<CurrencyType>(a.at(0)),
                                                     std::any_cast<std::int32_t>(a.at(1)));
                               }));
    // SetCurrency adds to the amount rather than replacing it: coins go from 3 by -5 to 0.
    // Fractions are cut towards zero, so 2.9 adds 2 and -0.9 takes nothing away, which leaves 2
    // diamonds.
    World().SetCurrency(CurrencyType::Prop_Seat, -1);
    World().SetCurrency(CurrencyType::Coin, -5);
    World().SetCurrency(static_cast<int>(CurrencyType::Diamond), 2.9f);
    World().SetCurrency(CurrencyType::Diamond, -0.9f);
    EXPECT_EQ(World().GetCurrency(CurrencyType::Prop_Seat), 0);
    EXPECT_EQ(World().GetCurrency(CurrencyType::Coin), 0);
    EXPECT_EQ(World().GetCurrency(CurrencyType::Diamond), 2);
    EXPECT_TRUE(World().IsCurrencyEnough(CurrencyType::Diamond, 2));
    // The price isn't cut to a whole number; as 2 it would have been affordable.
    EXPECT_FALSE(World().IsCurrencyEnough(CurrencyType::Diamond, 2.5f));
    // Listeners get the requested change after cutting, not the part that was applied: -5 is
    // reported although only 3 coins were there.
    const std::vector<std::pair<CurrencyType, std::int32_t>> expected = {{CurrencyType::Prop_Seat, -1},
                                                                         {CurrencyType::Coin, -5},
                                                                         {CurrencyType::Diamond, 2},
                                                                         {CurrencyType::Diamond, 0}};
    EXPECT_EQ(seen, expected);

    World().SetCurrency(static_cast<CurrencyType>(12), 5);
    EXPECT_EQ(seen.size(), 4u); // no such slot: refused, nothing announced
}

TEST_F(WorldModelTest, LevelsAdvanceWrapAndAreChosen) {
    Start();
    World().SetLevel(11);
    EXPECT_EQ(World().MaxLevel(), 11);
    World().AddLevel();
    EXPECT_EQ(World().CurrentLevel(), 12);
    EXPECT_TRUE(World().ShowMap);
    // SaveData isn't called in this test, so AddLevel has stored the record itself.
    EXPECT_EQ(SaveJson::parse(*store->Load("PlayerInfo"))["WorldInfos"][0]["CurrentLevel"], 12);

    World().AddLevel(); // the last level was won
    EXPECT_EQ(World().CurrentLevel(), 1);
    EXPECT_EQ(World().MaxLevel(), 1);
    EXPECT_EQ(World().GetLevelState(12), 1); // the level list still shows what was reached
    EXPECT_EQ(World().GetLevelState(11), 1);

    // Choosing a level clamps to the 12 rows. It can raise MaxLevel, here from 1 to 12, but
    // choosing a lower one afterwards doesn't bring it down.
    World().SetLevel(99);
    EXPECT_EQ(World().CurrentLevel(), 12);
    World().SetLevel(-3);
    EXPECT_EQ(World().CurrentLevel(), 1);
    EXPECT_EQ(World().MaxLevel(), 12);

    // TestLv takes the place of the chosen level when it is read. It isn't clamped, so with 40
    // there is no level model and callers get null.
    DataContral::Options().TestLv = 4;
    EXPECT_EQ(World().CurrentLevel(), 4);
    EXPECT_TRUE(World().CurrentLevelModel()->IsDifficult());
    DataContral::Options().TestLv = 40;
    EXPECT_EQ(World().CurrentLevelModel(), nullptr);
}

TEST_F(WorldModelTest, StoredLevelsOutsideTheTableAreClamped) {
    // Both values are brought into the range 1 to 12 at start, 30 from above and -2 from below.
    store->Save("PlayerInfo", R"({"WorldInfos": [{"CurrentLevel": 30, "MaxLevel": -2}]})");
    Start();
    EXPECT_EQ(World().CurrentLevel(), 12);
    EXPECT_EQ(World().MaxLevel(), 1);
}

TEST_F(WorldModelTest, PlotUnlocksAfterLevelTen) {
    Start();
    World().SetLevel(10);
    EXPECT_FALSE(World().IsPlotUnlock());
    // The limit lies between 10 and 11: being on level 10 isn't enough.
    World().AddLevel();
    EXPECT_TRUE(World().IsPlotUnlock());
}

TEST_F(WorldModelTest, DailyChallengeRowAndNewDayReset) {
    // Set before Start(), because the day's row is picked there: day 1 modulo 7 rows is row 1, and
    // rows count from 0.
    clock.Fix(At("2026-01-01T08:00:00"));
    Start();
    ASSERT_NE(World().CurrentDayData, nullptr);
    EXPECT_EQ(World().CurrentDayData->id(), 1);
    EXPECT_EQ(WorldModel::GetMapIcon(201), "LevelIcon/201");

    World().AddDayShareNum();
    World().SetDayLevelState(1);
    DataContral::Player()->SetReward(std::string(Const::ShareRewardKey) + "2", true);
    Restart("2026-01-01T20:00:00"); // same day: nothing resets
    EXPECT_EQ(World().DayShareNum(), 1);
    EXPECT_EQ(World().DayLevelState(), 1);
    Restart("2026-01-07T08:00:00"); // day 7 of 7 rows: row 0, and a new day
    EXPECT_EQ(World().CurrentDayData->id(), 0);
    EXPECT_EQ(World().DayShareNum(), 0);
    EXPECT_EQ(World().DayLevelState(), -1);
    for (const char* n : {"1", "2", "3"}) {
        // at() throws on a missing key, so all three flags have to exist after the reset, though
        // the test set only the second.
        EXPECT_EQ(DataContral::playerData()->RewardState.at(std::string(Const::ShareRewardKey) + n), false);
    }
}

TEST_F(WorldModelTest, NamedCountersAndFlags) {
    Start();
    PlayerModel& p = *DataContral::Player();
    // With true the counter is raised before it is returned. With false it is only read, but an
    // unknown name still gets an entry of 0, as "Shop" shows.
    EXPECT_EQ(p.GetEventNum("PlotFinishIndex3", true), 1);
    EXPECT_EQ(DataContral::playerData()->EventNum.at("PlotFinishIndex3"), 1);
    EXPECT_EQ(p.GetEventNum("Shop", false), 0);
    EXPECT_TRUE(DataContral::playerData()->EventNum.count("Shop"));
    // Resetting a name that was never counted creates no entry, unlike reading it.
    p.ResetEventNum("Never");
    EXPECT_FALSE(DataContral::playerData()->EventNum.count("Never"));
    p.ResetEventNum("PlotFinishIndex3");
    EXPECT_EQ(p.GetEventNum("PlotFinishIndex3", false), 0);
    EXPECT_FALSE(p.GetRewardState("Box1"));
    EXPECT_TRUE(DataContral::playerData()->RewardState.count("Box1"));
    p.SetReward("Box1", true);
    EXPECT_TRUE(p.GetRewardState("Box1"));
    EXPECT_EQ(p.GetCustomInfo("debug"), 0);
    p.AddCustomInfo("debug");
    EXPECT_EQ(p.GetCustomInfo("debug"), 1);
}

TEST_F(WorldModelTest, ModelsOfAResetHubAreNoLongerCalled) {
    Start();
    DataContral::Reset(); // destroys the models, leaves the bus as it is
    RedPointTree::ResetInst();
    Start();
    SetEnergy(2);
    Tick(600); // only the new world listens: exactly one energy
    EXPECT_EQ(Energy(), 3);
    // The destroyed world's listener has to be gone from the bus by now, not merely passed over.
    EXPECT_EQ(EvtDispatcher::ListenerCount(Events::OnTimeChange), 1u);
}

} // namespace
} // namespace seatwise::testing
