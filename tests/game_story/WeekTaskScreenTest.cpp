// The task screens on the real game. The weekly one: a task finished by the game's own
// events lights the home tile's badge; its claim through the row's button puts
// the stars in the save at once and on the bar when they have flown there;
// the star boxes open at their thresholds and pay once; a new week starts
// everything again; a screen closed during the flight loses nothing. The daily
// tip and frame work when a layout or a model is there (the game has neither).
#include "StoryHarness.h"

#include "GameConfigurations.pb.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/WeekTaskItemModel.h"
#include "game/model/WeekTaskModel.h"
#include "game/model/WorldInfo.h"
#include "game/screens/task/DayTaskPanel.h"
#include "game/screens/task/MainTaskTip.h"
#include "game/screens/task/TaskModel.h"
#include "game/screens/task/WeekTaskItem.h"
#include "game/screens/task/WeekTaskPanel.h"
#include "game/ui/RedPointNames.h"
#include "game/ui/RedPointTree.h"

namespace seatwise::story {
namespace {

constexpr const char* kPanel = "WeekTaskPanel";
constexpr const char* kTile = "Root/Middle/DayTask";
constexpr const char* kBadge = "Root/Middle/DayTask/RedPoint/Icon";
// Slot 1 of the shipped table: use the clue prop 3 times, 20 stars.
constexpr int kClueTask = 1;

WeekTaskModel& Week() {
    return *DataContral::WeekTask();
}
WeekTaskPanel* Panel() {
    return UIRoot::Inst() ? UIRoot::Inst()->Get<WeekTaskPanel>() : nullptr;
}
// The row showing the task of `slot`, wherever it sits in the list now.
WeekTaskItem* RowOf(int slot) {
    for (const auto& ref : Panel()->Items()) {
        WeekTaskItem* row = ref.Get();
        if (row && row->Model && row->Model->Index == slot) return row;
    }
    return nullptr;
}
engine::GameObject* Box(int index) {
    return Harness::PanelChild(kPanel, "Root/Reward/RewardBoxItemList")
        ->GetChild(static_cast<std::size_t>(index));
}
float BarFill() {
    return Harness::PanelChild(kPanel, "Root/Reward/Progress/ProgressValue")
        ->GetComponent<engine::Image>()
        ->FillAmount();
}
// The clue prop used as the level's prop panel reports it, `times` times.
void UseClueProps(int times) {
    for (int i = 0; i < times; ++i)
        EvtDispatcher::Trigger(Events::OnUseProp_Condition);
}
std::string BadgeNum(MetaSession&) {
    return LevelSession::TextOf("MainPanel", "Root/Middle/DayTask/RedPoint/Icon/Num");
}

void OpenTasks(MetaSession& s) {
    s.TapAndSettle("MainPanel", kTile);
    ASSERT_TRUE(Harness::IsOpen(kPanel)) << ::testing::PrintToString(Harness::Panels());
}

void Claim(MetaSession& s, int slot) {
    WeekTaskItem* row = RowOf(slot);
    ASSERT_TRUE(row);
    s.TapObject(row->GetGameObject()->Find("Get"), "the claim button");
}

TEST(WeekTaskScreen, AFinishedTaskLightsTheHomeBadgeAndItsClaimPutsTheStarsOnTheBar) {
    MetaSession s;
    s.HomeAt(3);
    EXPECT_FALSE(LevelSession::Shown("MainPanel", kBadge)) << "nothing to claim yet";
    UseClueProps(3);
    EXPECT_TRUE(LevelSession::Shown("MainPanel", kBadge)) << "the task is finished";
    EXPECT_EQ(BadgeNum(s), "1");

    OpenTasks(s);
    ASSERT_EQ(Panel()->Items().size(), Week().Items.size());
    WeekTaskItem* row = RowOf(kClueTask);
    ASSERT_TRUE(row);
    EXPECT_EQ(MetaSession::TextAt(row->GetGameObject()->Find("Progress/ProgressScale")), "3 / 3");
    EXPECT_TRUE(MetaSession::ShownAt(row->GetGameObject()->Find("Get/Tip/Icon"))) << "the row's own badge";
    for (int slot = 0; slot < static_cast<int>(Week().Items.size()); ++slot)
        EXPECT_EQ(MetaSession::ShownAt(RowOf(slot)->GetGameObject()->Find("Get")), slot == kClueTask) << slot;

    Claim(s, kClueTask);
    // In the save at once, before a star has flown.
    EXPECT_EQ(Week().StartNum(), 20);
    EXPECT_TRUE(Week().GetRewardState(kClueTask));
    auto stored = DataContral::Load<PlayerInfo>();
    EXPECT_EQ(stored->WorldInfos.at(0)->WeekTaskInfo.StartNum, 20);
    EXPECT_TRUE(stored->WorldInfos.at(0)->WeekTaskInfo.TaskState.at(kClueTask));
    // The row is done: at the end of the list, half transparent, its badge and the home badge gone.
    EXPECT_FALSE(MetaSession::ShownAt(row->GetGameObject()->Find("Get")));
    EXPECT_EQ(MetaSession::TextAt(row->GetGameObject()->Find("StateInfo")), "已完成");
    EXPECT_EQ(row->GetGameObject()->GetSiblingIndex(),
              static_cast<int>(row->GetGameObject()->Parent()->ChildCount()) - 1);
    EXPECT_FLOAT_EQ(row->GetGameObject()->GetComponent<engine::Image>()->GetColor().a, 0.5f);
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::WeekTask), 0);
    EXPECT_FALSE(LevelSession::Shown("MainPanel", kBadge));

    // The bar grows when the stars land on it.
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    s.H().RunSeconds(1.3);
    EXPECT_FLOAT_EQ(BarFill(), 0.2f);

    // Claimed once: the button is gone, and asking again changes nothing.
    row->TryGetReward();
    s.H().RunSeconds(1.3);
    EXPECT_EQ(Week().StartNum(), 20);
    EXPECT_FLOAT_EQ(BarFill(), 0.2f);
}

TEST(WeekTaskScreen, ClosingDuringTheFlightLosesNoStar) {
    MetaSession s;
    s.HomeAt(3);
    UseClueProps(3);
    OpenTasks(s);
    Claim(s, kClueTask);
    s.H().Run(2);
    s.Tap(kPanel, "Root/Close");
    s.H().RunSeconds(1.5);
    EXPECT_FALSE(Harness::IsOpen(kPanel));
    EXPECT_EQ(Week().StartNum(), 20);

    s.ComeBack(0);
    EXPECT_EQ(Week().StartNum(), 20);
    EXPECT_TRUE(Week().GetRewardState(kClueTask));
    OpenTasks(s);
    EXPECT_FLOAT_EQ(BarFill(), 0.2f);
    WeekTaskItem* row = RowOf(kClueTask);
    EXPECT_FALSE(MetaSession::ShownAt(row->GetGameObject()->Find("Get"))) << "no second claim";
    EXPECT_EQ(row->GetGameObject()->GetSiblingIndex(),
              static_cast<int>(row->GetGameObject()->Parent()->ChildCount()) - 1)
        << "a claimed row opens at the end";
    EXPECT_FLOAT_EQ(row->GetGameObject()->GetComponent<engine::Image>()->GetColor().a, 0.5f);
}

TEST(WeekTaskScreen, HiddenDuringTheFlightItShowsEveryStarWhenShownAgain) {
    MetaSession s;
    s.HomeAt(3);
    UseClueProps(3);
    OpenTasks(s);
    Claim(s, kClueTask);
    s.H().Run(2);
    UIRoot::Inst()->Close<WeekTaskPanel>(false);
    s.H().RunSeconds(1.5);
    UIRoot::Inst()->Add<WeekTaskPanel>();
    s.H().Run(2);
    ASSERT_TRUE(Harness::IsOpen(kPanel));
    EXPECT_FLOAT_EQ(BarFill(), 0.2f);
}

TEST(WeekTaskScreen, BoxesOpenAtTheirThresholdAndPayOnce) {
    struct Case {
        int stars;
        bool open[3];
        bool markerReached[4];
    } cases[] = {
        {33, {false, false, false}, {true, false, false, false}},
        {34, {true, false, false}, {true, true, false, false}},
        {67, {true, true, false}, {true, true, true, false}},
        {100, {true, true, true}, {true, true, true, true}},
    };
    MetaSession s;
    s.HomeAt(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        Week().Info->StartNum = c.stars;
        OpenTasks(s);
        EXPECT_NEAR(BarFill(), c.stars / 100.0f, 1e-6);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(MetaSession::Clickable(Box(i)), c.open[i]) << "box " << i;
            EXPECT_EQ(MetaSession::ShownAt(Box(i)->Find("Lock")), !c.open[i]) << "box " << i;
            EXPECT_EQ(MetaSession::ShownAt(Box(i)->Find("Tip")), c.open[i]) << "box " << i;
        }
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* marker = Harness::PanelChild(kPanel, "Root/Reward/ProgressItemList")
                                             ->GetChild(static_cast<std::size_t>(i));
            const engine::Color color = marker->Find("Image")->GetComponent<engine::Image>()->GetColor();
            EXPECT_EQ(color.b < 0.5f, c.markerReached[i]) << "marker " << i;
            const char* labels[] = {"0", "33", "66", "100"};
            EXPECT_EQ(MetaSession::TextAt(marker->Find("Image/Text")), labels[i]);
        }
        s.Tap(kPanel, "Root/Close");
        s.H().RunSeconds(0.3);
    }
    // Box 2 at 100 stars: 300 diamonds and a seat prop, at once and saved.
    const float diamonds = LevelSession::Currency(CurrencyType::Diamond);
    const float seats = LevelSession::Currency(CurrencyType::Prop_Seat);
    OpenTasks(s);
    s.TapObject(Box(2), "box 2");
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), diamonds + 300);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Prop_Seat), seats + 1);
    EXPECT_TRUE(Week().GetBoxRewardState(2));
    EXPECT_TRUE(DataContral::Load<PlayerInfo>()->RewardState["WeekBoxReward3"]);
    EXPECT_FALSE(MetaSession::Clickable(Box(2)));
    EXPECT_TRUE(MetaSession::ShownAt(Box(2)->Find("Finish")));
    EXPECT_FALSE(MetaSession::ShownAt(Box(2)->Find("Tip")));
    s.H().RunSeconds(0.5);
    s.H().Tap(*Box(2));
    s.H().RunSeconds(0.5);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), diamonds + 300) << "paid once";
}

TEST(WeekTaskScreen, ANewWeekStartsTasksStarsAndBoxesAgain) {
    MetaSession s;
    s.HomeAt(3);
    UseClueProps(3);
    OpenTasks(s);
    Claim(s, kClueTask);
    s.H().RunSeconds(1.3);
    Week().Info->StartNum = 40;
    Panel()->RefreshUI();
    s.TapObject(Box(0), "box 0");
    ASSERT_TRUE(Week().GetBoxRewardState(0));
    s.Tap(kPanel, "Root/Close");
    s.H().RunSeconds(0.5);

    s.ComeBack(7);
    EXPECT_EQ(Week().StartNum(), 0);
    for (int slot = 0; slot < static_cast<int>(Week().Items.size()); ++slot) {
        EXPECT_FALSE(Week().GetRewardState(slot)) << slot;
        // The day-count task has counted this first start of the week.
        EXPECT_EQ(Week().GetValue(slot), Week().Items[static_cast<std::size_t>(slot)]->Data->tasktype() == 4)
            << slot;
    }
    EXPECT_FALSE(Week().GetBoxRewardState(0));
    OpenTasks(s);
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    EXPECT_FALSE(MetaSession::Clickable(Box(0)));
    EXPECT_TRUE(MetaSession::ShownAt(Box(0)->Find("Lock")));
}

TEST(WeekTaskScreen, ContentThatDoesNotFitIsShownAsFarAsItGoes) {
    MetaSession s;
    s.HomeAt(3);
    // A table with four tasks for the five authored rows: the fifth row stays hidden.
    Week().Items.pop_back();
    OpenTasks(s);
    EXPECT_EQ(MetaSession::RowCount(kPanel, "Root/TaskList/Viewport/Content"), 4);

    // A bar with three markers and two boxes: what is there works, nothing reaches past it.
    engine::DestroyImmediate(Harness::PanelChild(kPanel, "Root/Reward/ProgressItemList")->GetChild(3));
    engine::DestroyImmediate(Box(2));
    Week().Info->StartNum = 100;
    Panel()->InitUI();
    Panel()->RefreshUI();
    EXPECT_TRUE(MetaSession::Clickable(Box(1)));
    Panel()->BoxClaim(2);
    EXPECT_FALSE(Week().GetBoxRewardState(2)) << "no box 2 to claim";

    // A star count that is not a number: the claim is refused, nothing is marked claimed.
    tables::WeekTaskData bad = *Week().Items[0]->Data;
    bad.set_rewardnum("2o");
    WeekTaskItemModel& task = *Week().Items[0];
    task.Data = &bad;
    Week().AddValue(task.Index, task.GetTargetValue());
    WeekTaskItem* row = RowOf(task.Index);
    row->RefreshUI();
    boot::Problems problems;
    s.TapObject(row->GetGameObject()->Find("Get"), "the claim button");
    EXPECT_FALSE(task.IsGetReward());
    EXPECT_EQ(Week().StartNum(), 100);
    ASSERT_FALSE(problems.lines.empty());
    EXPECT_NE(problems.lines.back().find("RewardNum \"2o\""), std::string::npos) << problems.lines.back();
    task.Data = Week().Datas[0];
}

TEST(WeekTaskScreen, TheCountdownShowsDaysAndHoursUntilMonday) {
    struct Case {
        engine::LocalDateTime now;
        const char* shown;
    } cases[] = {
        {{2026, 3, 1, 18, 30}, "0天 5小时"}, // a Sunday
        {{2026, 3, 2, 0, 10}, "6天 23小时"}, // the Monday after
        {{2026, 3, 4, 12, 0}, "4天 12小时"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekTaskPanel::TimeLeftText(c.now), c.shown);
}

} // namespace
} // namespace seatwise::story

namespace seatwise::story {
namespace {

// A daily-task model of two tasks for the tip: the game has none.
class TwoDailyTasks : public TaskModel {
public:
    TwoDailyTasks() { engine::ServiceSlot<TaskModel>::Claim(this); }
    ~TwoDailyTasks() override { engine::ServiceSlot<TaskModel>::Release(this); }
    const BaseTask* FirstActiveTask() const override { return next < 2 ? &tasks[next] : nullptr; }
    int AllTaskNum() const override { return 2; }
    void GetReward(engine::Vec3, const BaseTask& task) override {
        claimed.push_back(task.id);
        ++next;
        EvtDispatcher::Trigger(Events::OnTaskGetReward);
    }
    BaseTask tasks[2] = {{0, "通关关卡", 1, 3, CurrencyType::Diamond, 30},
                         {1, "使用道具", 0, 1, CurrencyType::Prop_Seat, 1}};
    int next = 0;
    std::vector<int> claimed;
};

// A layout carrying the tip: the home screen's body, over the rest of it.
MainTaskTip* MakeTip() {
    auto tip = engine::GameObject::CreateTemplate("MainTaskTip");
    tip->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 300});
    for (const char* name : {"TaskTitle", "TaskInfo", "TaskScale"})
        engine::GameObject::Create(name, tip.get())->AddComponent<engine::Text>();
    engine::GameObject* reward = engine::GameObject::Create("TaskReward", tip.get());
    engine::GameObject::Create("TaskRewardIcon", reward)->AddComponent<engine::Image>();
    engine::GameObject::Create("TaskRewardNum", reward)->AddComponent<engine::Text>();
    // The buttons last: drawn over the texts, they take the taps.
    for (const char* name : {"TaskClick", "TaskFinish"}) {
        engine::GameObject* button = engine::GameObject::Create(name, tip.get());
        button->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
    }
    tip->AddComponent<MainTaskTip>();
    return engine::Instantiate(*tip, Harness::PanelChild("MainPanel", "Root"))->GetComponent<MainTaskTip>();
}

TEST(DailyTaskScreens, TheTipShowsTheModelsTaskAndItsClaimSendsQuest) {
    MetaSession s;
    s.HomeAt(3);
    MainTaskTip* tip = MakeTip();
    tip->Init();
    EXPECT_FALSE(tip->GetGameObject()->IsActiveSelf()) << "the game has no daily tasks: the tip hides";

    TwoDailyTasks model;
    tip->Init();
    ASSERT_TRUE(tip->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(tip->TaskTitleTmp()->GetText(), "每日任务 1 / 2");
    EXPECT_EQ(tip->TaskInfoTmp()->GetText(), "通关关卡 1 / 3");
    EXPECT_EQ(tip->TaskRewardNumTxt()->GetText(), "30");
    EXPECT_TRUE(MetaSession::ShownAt(tip->TaskClickBtn()->GetGameObject()));
    EXPECT_FALSE(MetaSession::ShownAt(tip->TaskFinishBtn()->GetGameObject()));

    model.tasks[0].current = 3;
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {std::any(1)});
    EXPECT_FALSE(MetaSession::ShownAt(tip->TaskFinishBtn()->GetGameObject())) << "another task's refresh";
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {std::any(0)});
    EXPECT_TRUE(MetaSession::ShownAt(tip->TaskFinishBtn()->GetGameObject()));
    EXPECT_EQ(tip->TaskInfoTmp()->GetText(), "通关关卡 3 / 3");

    s.H().Run(2);
    s.TapObject(tip->TaskFinishBtn()->GetGameObject(), "the tip's claim");
    EXPECT_EQ(model.claimed, std::vector<int>{0});
    bool sent = false;
    for (const auto& e : s.H().Analytics())
        sent |= e.value("event", "") == "quest" && e["parameters"].value("number2", "") == "1";
    EXPECT_TRUE(sent) << "quest with the task's number";
    EXPECT_EQ(tip->TaskTitleTmp()->GetText(), "每日任务 2 / 2") << "the next task";
    engine::DestroyImmediate(tip->GetGameObject());
}

TEST(DailyTaskScreens, TheDailyFrameOpensInFrontOfTheCountersAndCloses) {
    MetaSession s;
    s.HomeAt(3);
    UIRoot::Inst()->Add<DayTaskPanel>();
    s.H().RunSeconds(0.7);
    ASSERT_TRUE(Harness::IsOpen("DayTaskPanel"));
    EXPECT_GT(Harness::PanelChild("MainPanel", "Currency")->GetComponent<engine::Canvas>()->SortingOrder(),
              UIRoot::Inst()->Get<DayTaskPanel>()->GetCurrentSortLayer());
    s.Tap("DayTaskPanel", "Root/Close");
    s.H().RunSeconds(0.5);
    EXPECT_FALSE(Harness::IsOpen("DayTaskPanel"));
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"});
}

} // namespace
} // namespace seatwise::story
