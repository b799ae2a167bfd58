/*
 * Runs the skin and weekly task models over the small tables and checks both their answers and
 * what they leave in the player record. A skin opens once its adverts have been counted or when it
 * is unlocked directly, and a change of selection is sent out as an event. Weekly tasks move
 * forward through events on the bus, light a badge when they are finished, and keep or lose their
 * progress at the next start depending on the date. Start() has to come before any model is used:
 * the skin fixture calls it in SetUp, the weekly one leaves it to each test.
 */
#include "ModelFixture.h"

#include "game/config/Const.h"
#include "game/config/SkinIconPath.h"
#include "game/model/SkinModel.h"
#include "game/model/WeekTaskModel.h"

namespace seatwise::testing {
namespace {

class SkinModelTest : public ModelFixture {
protected:
    // The base part goes first because it opens the store and builds the hub and tables that
    // Start() works on.
    void SetUp() override {
        ModelFixture::SetUp();
        Start();
    }
    SkinModel& Skins() { return *DataContral::Skin(); }
};

TEST_F(SkinModelTest, FirstStatesAndAdvertUnlocks) {
    EXPECT_TRUE(Skins().Find(BaseSkinType::Meat, 1)->IsUnlock());  // ADTime 0
    EXPECT_FALSE(Skins().Find(BaseSkinType::Meat, 2)->IsUnlock()); // NewYear
    EXPECT_FALSE(Skins().Find(BaseSkinType::Pot, 1)->IsUnlock());
    // Pot 1 asks for three adverts, so two leave it locked and the third one opens it.
    for (int i = 0; i < 2; ++i)
        Skins().AddADNum(BaseSkinType::Pot, 1);
    EXPECT_FALSE(Skins().GetSkinState(BaseSkinType::Pot, 1));
    Skins().AddADNum(BaseSkinType::Pot, 1);
    EXPECT_TRUE(Skins().GetSkinState(BaseSkinType::Pot, 1));
    // The counter is stored under the name of the kind followed by the id.
    EXPECT_EQ(DataContral::playerData()->WorldInfos[0]->SkinInfo.SkinADNum.at("Pot1"), 3);

    Skins().UnlockItem(BaseSkinType::Meat, 2);
    EXPECT_TRUE(Skins().Find(BaseSkinType::Meat, 2)->IsUnlock());
    // Both rows have the image name "thick". Meat uses it for its icon, while Pot ignores it and
    // takes its id.
    EXPECT_EQ(Skins().Find(BaseSkinType::Meat, 1)->Icon(), "Icon/Skin/Skin_Bacon_icon_thick");
    EXPECT_EQ(Skins().Find(BaseSkinType::Pot, 2)->Icon(), "Icon/Skin/Skin_Pan_icon_02");
}

// Pans and hands are named by their id in two digits, also from id 10 on.
TEST(SkinIconPathTest, IdsInTwoDigits) {
    EXPECT_EQ(SkinIconPath(1, 5, ""), "Icon/Skin/Skin_Pan_icon_05");
    EXPECT_EQ(SkinIconPath(2, 12, ""), "Icon/Skin/Skin_Hand_icon_12");
    // Kind 0 goes by the image name, so id 12 has no effect here. A number that is no kind gives
    // an empty optional.
    EXPECT_EQ(SkinIconPath(0, 12, "03"), "Icon/Skin/Skin_Bacon_icon_03");
    EXPECT_EQ(SkinIconPath(3, 1, "01"), std::nullopt);
}

TEST_F(SkinModelTest, FirstStatesAreWrittenOnlyOnce) {
    // Each Start() is handed this same tables object, so a row added now is part of the next run.
    auto* added = tables->add_m_skindata();
    added->set_id(3);
    added->set_skintype(1);
    added->set_adtime(0); // a new Level skin, free, added by a later version
    Restart("2026-03-03T09:00:00");
    // Locked although it costs no adverts: first states were saved at the first start and aren't
    // worked out again for later rows. With a need of 0, a single advert is enough to open it.
    EXPECT_FALSE(Skins().GetSkinState(BaseSkinType::Pot, 3));
    Skins().AddADNum(BaseSkinType::Pot, 3);
    EXPECT_TRUE(Skins().GetSkinState(BaseSkinType::Pot, 3));
}

TEST_F(SkinModelTest, SelectionAndUnlockGate) {
    std::vector<BaseSkinType> changes;
    EvtDispatcher::AddListener(Events::OnSkinChange, EvtListener::Callable(&changes, [&](const EvtArgs& a) {
                                   // any_cast throws unless the type matches exactly, so the event
                                   // has to carry a BaseSkinType and not an int.
                                   changes.push_back(std::any_cast<BaseSkinType>(a.at(0)));
                               }));
    EXPECT_EQ(Skins().GetCurrentSkinID(BaseSkinType::Pot), 1);
    EXPECT_TRUE(Skins().Find(BaseSkinType::Pot, 1)->IsSelect());
    // Skin 1 is already the selected one, so nothing changes and no event is sent.
    Skins().Select(BaseSkinType::Pot, 1);
    EXPECT_TRUE(changes.empty());
    Skins().Select(BaseSkinType::Pot, 2);
    EXPECT_EQ(changes, std::vector<BaseSkinType>{BaseSkinType::Pot});
    Skins().Select(BaseSkinType::Pot, 9);
    EXPECT_EQ(Skins().GetCurrentSkinID(BaseSkinType::Pot), 2);  // beyond the kind's skins: the last one
    EXPECT_EQ(Skins().GetCurrentSkinID(BaseSkinType::Hand), 1); // a kind without skins

    SkinItemModel& pot = *Skins().Find(BaseSkinType::Pot, 1); // UnlockTime 5
    EXPECT_FALSE(pot.IsCanUnlock());
    EXPECT_EQ(pot.RemainTime(), 5);
    // The item reads the world's number of games each time it is asked, so the same object changes
    // its answer once the fifth game is counted.
    for (int i = 0; i < 5; ++i)
        World().AddPlayNum();
    EXPECT_TRUE(pot.IsCanUnlock());
    EXPECT_TRUE(Skins().Find(BaseSkinType::Pot, 2)->IsCanUnlock());   // UnlockTime 0
    EXPECT_FALSE(Skins().Find(BaseSkinType::Meat, 2)->IsCanUnlock()); // NewYear
}

class WeekTaskTest : public ModelFixture {
protected:
    WeekTaskModel& Week() { return *DataContral::WeekTask(); }
    // Types start at 1 and slots at 0, so type 2 is slot 1 and badge "Root|WeekTask|1". This holds
    // while every slot has its task; the last test, where one is dropped, goes through Items
    // instead.
    WeekTaskItemModel& Task(int type) { return *Week().Items[static_cast<std::size_t>(type - 1)]; }
    int Badge(const std::string& name) { return RedPointTree::Inst().GetRedPointCnt(name); }
};

TEST_F(WeekTaskTest, FirstStartSetsUpTheWeek) {
    Start();
    const WeekTaskInfo& info = *Week().Info;
    EXPECT_EQ(info.TaskProgress, (std::vector<std::int32_t>{0, 0, 0, 1, 0})); // type 4 counted today
    EXPECT_EQ(info.TaskState, (std::vector<bool>(5, false)));
    EXPECT_EQ(info.TaskID, (std::vector<std::int32_t>{11, 12, 13, 14, 15}));
    EXPECT_EQ(Week().StartNum(), 0);
    for (int box = 0; box < 3; ++box)
        EXPECT_FALSE(Week().GetBoxRewardState(box));
    // The star in the table's text is replaced by the target, wrapped in colour markup.
    EXPECT_EQ(Task(2).GetInfoTxt(), "完成<color=#ffbe0f>3</color>次");
    EXPECT_EQ(Task(2).GetPercentage(), "0 / 3");
    EXPECT_EQ(Task(5).RewardNum(), "50");
}

TEST_F(WeekTaskTest, EventTasksCountToTheirTargetAndLightTheirBadge) {
    Start();
    // Starts at -1 because 0 is a valid slot number.
    int refreshed = -1, finished = 0;
    EvtDispatcher::AddListener(Events::OnRefreshDayTaskUI,
                               EvtListener::Callable(&refreshed, [&](const EvtArgs& a) {
                                   refreshed = std::any_cast<int>(a.at(0));
                               }));
    EvtDispatcher::AddListener(Events::OnFinishDayTask,
                               EvtListener::Callable(&finished, [&](const EvtArgs&) { ++finished; }));
    // One event more than the target of 3: the fourth must neither raise the value nor announce
    // the finish again.
    for (int i = 0; i < 4; ++i)
        EvtDispatcher::Trigger(Events::OnUseProp_Condition);
    EXPECT_EQ(Task(2).GetCurrentValue(), 3); // stops at its target
    EXPECT_TRUE(Task(2).IsFinish());
    EXPECT_FLOAT_EQ(Task(2).GetProgress(), 1.0f);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Badge("Root|WeekTask|1"), 1);

    EvtDispatcher::Trigger(Events::OnUseProp_Seat); // type 3, target 1
    EXPECT_EQ(Badge("Root|WeekTask"), 2);
    EXPECT_EQ(Badge("Root"), 2);
    // Type 1 has a target of 2, so one revive counts but lights no badge.
    EvtDispatcher::Trigger(Events::OnRevive);
    EXPECT_EQ(Task(1).GetCurrentValue(), 1);
    EXPECT_EQ(Badge("Root|WeekTask|0"), 0);

    // Taking the reward puts out this task's badge. The one that remains belongs to type 3.
    Task(2).GetReward();
    EXPECT_TRUE(Task(2).IsGetReward());
    EXPECT_EQ(Badge("Root|WeekTask|1"), 0);
    EXPECT_EQ(Badge("Root|WeekTask"), 1);
    Week().AddStar(20);
    EXPECT_EQ(Week().StartNum(), 20);
}

TEST_F(WeekTaskTest, StartDaysCountOncePerDay) {
    Start(); // Monday
    EXPECT_EQ(Task(4).GetCurrentValue(), 1);
    Restart("2026-03-02T18:00:00"); // Monday again
    EXPECT_EQ(Task(4).GetCurrentValue(), 1);
    Restart("2026-03-03T07:00:00"); // Tuesday
    // The target is 2: Monday counted once in spite of two starts, and Tuesday adds the second
    // day.
    EXPECT_TRUE(Task(4).IsFinish());
    EXPECT_EQ(Badge("Root|WeekTask|3"), 1); // rebuilt from the models at start
}

TEST_F(WeekTaskTest, ProgressSurvivesARestartAndResetsInANewWeek) {
    Start();
    EvtDispatcher::Trigger(Events::OnUseProp_Seat);
    EvtDispatcher::Trigger(Events::OnNewLevel);
    Task(3).GetReward();
    Week().AddStar(30);
    Week().SetBoxRewardState(0);
    // Boxes are numbered from 0 in calls and from 1 in the stored key. The flag sits in
    // RewardState and not in WeekTaskInfo, so a new week has to clear it there as well.
    EXPECT_TRUE(DataContral::playerData()->RewardState.at(std::string(Const::WeekBoxReward) + "1"));

    // Sunday is the last day of the week that began on Monday 2 March. If weeks began on Sunday,
    // the progress would be gone here.
    Restart("2026-03-08T12:00:00"); // Sunday, same week
    EXPECT_TRUE(Task(3).IsGetReward());
    EXPECT_EQ(Task(5).GetCurrentValue(), 1);
    EXPECT_EQ(Week().StartNum(), 30);
    EXPECT_TRUE(Week().GetBoxRewardState(0));

    Restart("2026-03-09T12:00:00"); // Monday: a new week
    EXPECT_FALSE(Task(3).IsGetReward());
    EXPECT_EQ(Task(5).GetCurrentValue(), 0);
    // Cleared with the rest and then counted again by this very start, so 1 and not 0.
    EXPECT_EQ(Task(4).GetCurrentValue(), 1);
    EXPECT_EQ(Week().StartNum(), 0);
    EXPECT_FALSE(Week().GetBoxRewardState(0));
    EXPECT_EQ(Badge("Root|WeekTask"), 0);
}

TEST_F(WeekTaskTest, SavedSlotsWithUnknownIdsOrShortListsAreSafe) {
    Start();
    // Restart() can't be used here, since its save would overwrite the text put in by hand below.
    // This save also stores GameInfo, which stays in place.
    DataContral::SaveData();
    NewRun();
    // The lists differ in length on purpose: three ids, one progress value and no states.
    store->Save("PlayerInfo", R"({"WorldInfos": [{"WeekTaskInfo":
        {"TaskProgress": [2], "TaskState": [], "TaskID": [11, 99, 13]}}]})");
    clock.Fix(At("2026-03-02T10:00:00")); // same week: the saved slots are kept
    engine::Log::ResetCounts();
    Start();
    ASSERT_EQ(Week().Items.size(), 2u); // id 99 has no row: its slot gets no task
    // Index is the saved slot, not the position in Items: id 13 comes second here but keeps slot
    // 2.
    EXPECT_EQ(Week().Items[1]->Index, 2);
    EXPECT_GE(engine::Log::Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Week().GetValue(0), 2);
    EvtDispatcher::Trigger(Events::OnUseProp_Seat); // slot 2 had no progress entry
    EXPECT_EQ(Week().GetValue(2), 1);
    EXPECT_TRUE(Week().Items[1]->IsFinish());
}

} // namespace
} // namespace seatwise::testing
