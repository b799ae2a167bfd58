// The home screen on the real boot: its level road, the start button, the
// auto-start, the energy timer, the flying currency and the screen each of its
// buttons opens.
#include "ScreensHarness.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/BaseLevelModel.h"
#include "game/screens/LevelItem.h"
#include "game/screens/LevelRoad.h"
#include "game/startup/Events.h"
#include "game/startup/EvtDispatcher.h"

#include <any>
#include <map>
#include <set>

namespace seatwise::testing {
namespace {

// Fixture for the home screen: a test starts with a returning player already booted onto it. The
// helpers fetch Home() anew on each call, because ReenterHome() and LeaveLevel() put a new panel
// in place of the old one; a panel pointer kept across them would go stale.
class HomeTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        BootReturningPlayer();
    }

    // Level ids of the road's nodes from left to right. A reference whose node is gone gives -1,
    // so it shows up as a mismatch in the compared list instead of a crash.
    std::vector<int> RoadIds() const {
        std::vector<int> ids;
        for (const auto& item : Home()->LevelItems())
            ids.push_back(item.Get() ? item.Get()->ID : -1);
        return ids;
    }
    // Scroll offset of the whole road: 0 puts the first node in the middle of the screen,
    // -LevelRoad::NodeSpacing the second one.
    float RoadX() const {
        return Home()->LevelListTra()->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }
    // The node of `level` on screen, relative to the road area's centre.
    float NodeScreenX(int level) const {
        for (const auto& item : Home()->LevelItems()) {
            if (item.Get() && item.Get()->ID == level) return ScreenPoint(*item.Get()->GetGameObject()).x;
        }
        // Far outside any screen, so a level without a node fails the EXPECT_NEAR checks instead
        // of passing as a position.
        return -1e9f;
    }
    // Returns from a level to the home scene. Both panels are closed first, so that Home() in the
    // wait below can turn true just for the newly opened panel. The function returns void because
    // ASSERT_TRUE needs that; a failure leaves this helper, not the calling test.
    void LeaveLevel() {
        UIRoot::Inst()->ClosePanelByName("GamePanel", true);
        UIRoot::Inst()->Close<MainPanel>(true);
        SceneControl::LoadSceneFast(SceneType::ReadyScene, LevelType::Main);
        ASSERT_TRUE(RunUntil([this] { return SceneName() == "ReadyScene" && Home(); }, 120));
    }
    // Asks for the state in the hierarchy, so a label under a hidden parent counts as hidden too.
    bool TimerShown() const { return Home()->RecoverTimeTmp()->GetGameObject()->IsActiveInHierarchy(); }
    std::string TimerText() const { return Home()->RecoverTimeTmp()->GetText(); }
};

TEST_F(HomeTest, RoadAroundTheCurrentLevel) {
    const int last = World()->LevelCount();
    ASSERT_GE(last, 13) << "the case of level 10 needs levels up to 13";
    struct Case {
        int current;
        std::vector<int> nodes;
    };
    // The road runs from one level before the current one to three after it, cut at both ends of
    // the level list: 10 gives 9 to 13, 1 has nothing before it and gives 1 to 4, the last level
    // has nothing after it and keeps two nodes.
    const Case cases[] = {
        {1, {1, 2, 3, 4}},
        {10, {9, 10, 11, 12, 13}},
        {last, {last - 1, last}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("current level " + std::to_string(c.current));
        SetLevel(c.current);
        // The road is built when the home panel opens, so a changed level shows after entering
        // again.
        ReenterHome();
        EXPECT_EQ(RoadIds(), c.nodes);
        EXPECT_EQ(Home()->StartLevelTmp()->GetText(), "关卡" + std::to_string(c.current));
        // The level to play rests in the middle of the screen, whatever the first node is.
        EXPECT_NEAR(NodeScreenX(c.current), kScreen.x / 2, 1.0f);
        for (const auto& ref : Home()->LevelItems()) {
            const LevelItem* item = ref.Get();
            // The current level counts as reached: its lock is off and its line full, and just the
            // icon sets it apart from the finished ones. With level 10 current, 9 is done, 10
            // current and 11 to 13 locked.
            const bool reached = item->ID <= c.current;
            EXPECT_EQ(item->LockImg()->GetGameObject()->IsActiveSelf(), !reached) << "lock of " << item->ID;
            EXPECT_EQ(item->LineProgressImg()->FillAmount(), reached ? 1.0f : 0.0f) << "line of " << item->ID;
            EXPECT_EQ(item->IconImg()->Sprite(), item->ID == c.current ? "Icon/LevelNode_Current"
                                                 : reached             ? "Icon/LevelNode_Done"
                                                                       : "Icon/LevelNode_Locked");
            EXPECT_EQ(item->IDTmp()->GetText(), std::to_string(item->ID));
        }
        // The story tile shows its locked look exactly up to level 10.
        EXPECT_EQ(Home()->SpecialLockBtn()->GetGameObject()->IsActiveSelf(), c.current <= 10);
    }
}

// The banner shows the room of the level the start button plays: the picture of its map, which for
// a main level is its scene's room (levels 1 and 3 are dining rooms, 2 a train, 20 a cinema).
TEST_F(HomeTest, TheBannerShowsTheRoomOfTheLevelToPlay) {
    // Holds the content of the sprite files rather than their names, so the comparisons at the end
    // are about the pictures themselves: two names could still lead to the same picture.
    std::map<int, std::string> pictures;
    for (int level : {1, 2, 3, 20}) {
        SCOPED_TRACE("level " + std::to_string(level));
        SetLevel(level);
        ReenterHome();
        engine::GameObject* banner = Home()->GetGameObject()->Find("Root/Middle/Banner/Picture");
        ASSERT_TRUE(banner);
        EXPECT_TRUE(banner->IsActiveInHierarchy());
        const std::string sprite = banner->GetComponent<engine::Image>()->Sprite();
        // Levels counts from 0 and level numbers from 1, so level 20 is read from index 19.
        EXPECT_EQ(sprite,
                  WorldModel::GetMapIcon(World()->Levels[static_cast<std::size_t>(level - 1)]->MapID()));
        const auto text = engine::Resources::LoadText(sprite, engine::ResourceKind::Sprite);
        ASSERT_TRUE(text) << sprite << " does not exist";
        pictures[level] = *text;
    }
    EXPECT_EQ(pictures[1], pictures[3]) << "two dining rooms";
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[2], pictures[20]);
}

TEST_F(HomeTest, AdvanceAnimationPlaysOnceAfterTheLevelAdvanced) {
    SetLevel(5);
    // Moves the player from level 5 to 6 and sets ShowMap, the mark that makes the next road play
    // its slide.
    World()->AddLevel(); // a win of level 5
    ASSERT_TRUE(World()->ShowMap);
    ReenterHome();
    EXPECT_FALSE(World()->ShowMap) << "consumed by the first road built after the advance";
    // Already the road around level 6: one level before it, three after. Level 6 is therefore the
    // node at index 1 in the checks below.
    EXPECT_EQ(RoadIds(), (std::vector<int>{5, 6, 7, 8, 9}));
    // It starts one node to the right: level 5 in the middle, then slides level 6 there.
    EXPECT_NEAR(NodeScreenX(5), kScreen.x / 2, 1.0f);
    EXPECT_FALSE(Home()->LevelItems()[1].Get()->LockImg()->GetGameObject()->IsActiveSelf())
        << "the level to play is open from the first frame";
    EXPECT_EQ(Home()->LevelItems()[1].Get()->IconImg()->Sprite(), "Icon/LevelNode_Current");
    // Long enough for the slide to end. The road then rests one node spacing to the left, which
    // brings its second node to the middle.
    RunSeconds(1.3);
    EXPECT_NEAR(RoadX(), -LevelRoad::NodeSpacing, 0.5f);
    EXPECT_NEAR(NodeScreenX(6), kScreen.x / 2, 1.0f);
    EXPECT_FALSE(Home()->LevelItems()[1].Get()->LockImg()->GetGameObject()->IsActiveSelf());

    // ShowMap is used up by now, so this road is placed at its resting offset without a slide.
    ReenterHome();
    EXPECT_NEAR(RoadX(), -LevelRoad::NodeSpacing, 0.01f) << "the next visit shows the road at rest at once";
}

TEST_F(HomeTest, StartButtonNeedsOneEnergyAndTheWayBackWorks) {
    // Energy is stored as CurrencyType::Coin; with none left, the tap must not leave the home
    // scene.
    SetCurrency(CurrencyType::Coin, 0);
    TapChild(Home()->GetGameObject(), "Root/Middle/Start");
    RunSeconds(1.0);
    EXPECT_EQ(SceneName(), "ReadyScene");
    EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"MainPanel", "NoHPPanel"}))
        << "the no-energy dialog instead";
    UIRoot::Inst()->ClosePanelByName("NoHPPanel", true);
    Run(2);

    // Exactly one is the smallest stock that lets a level start.
    SetCurrency(CurrencyType::Coin, 1);
    TapChild(Home()->GetGameObject(), "Root/Middle/Start");
    EXPECT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }, 120));
    EXPECT_EQ(World()->GetCurrency(CurrencyType::Coin), 1.0f) << "starting costs nothing";
    ASSERT_TRUE(Home()) << "the home panel stays open during the level";
    EXPECT_FALSE(Home()->MiddleTra()->IsActiveSelf());
    EXPECT_FALSE(Home()->CurrencyTra()->IsActiveSelf());

    // Back home the way the level's leave buttons go: both panels closed, the home scene loaded.
    LeaveLevel();
    RunSeconds(0.6);
    EXPECT_TRUE(Home()->MiddleTra()->IsActiveSelf()) << "a fresh home panel";
    EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"MainPanel"}));
}

TEST_F(HomeTest, AutoStartCases) {
    struct Case {
        const char* name;
        bool startFast, firstRun;
        int testLevel, energy;
        bool starts;
    };
    // The first four rows set at most one cause for a start, so a failure points at that cause.
    // The last repeats the restart without energy, to show that the stock is checked even when a
    // start was asked for. A test level of -1 means none.
    const Case cases[] = {
        {"nothing set", false, false, -1, 3, false},
        {"restart or next level", true, false, -1, 3, true},
        {"first run", false, true, -1, 3, true},
        {"test level", false, false, 3, 3, true},
        {"restart without energy", true, false, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCurrency(CurrencyType::Coin, c.energy);
        DataContral::Options().IsStartFast = c.startFast;
        DataContral::playerData()->ShowNewTutorial = c.firstRun;
        DataContral::Options().TestLv = c.testLevel;
        // The flags have to be set before this call, since the opening home panel reads them and
        // clears IsStartFast, also when no level starts.
        ReenterHome();
        EXPECT_FALSE(DataContral::Options().IsStartFast) << "the flag is used up";
        RunSeconds(0.2);
        EXPECT_EQ(SceneName(), c.starts ? "MainScene" : "ReadyScene");
        EXPECT_EQ(IsOpen("NoHPPanel"), c.energy == 0) << "without energy the no-energy dialog opens instead";
        UIRoot::Inst()->ClosePanelByName("NoHPPanel", true);
        if (c.testLevel > 0) {
            EXPECT_EQ(World()->Info->CurrentLevel, c.testLevel);
        }
        // Has to come before LeaveLevel(): that opens a home panel again, and a test level or
        // first run still set would start another level from there.
        DataContral::Options().TestLv = -1;
        DataContral::playerData()->ShowNewTutorial = false;
        if (SceneName() == "MainScene") LeaveLevel();
    }
}

TEST_F(HomeTest, RefillTimerShownOnlyBelowAFullStock) {
    SetCurrency(CurrencyType::Coin, 3);
    Run(12);
    EXPECT_FALSE(TimerShown());
    EXPECT_EQ(Home()->NumTmp()->GetText(), "3/3");

    // Unlike the fixture's SetCurrency, which sets an amount, this one takes a change: 3 - 1 = 2.
    World()->SetCurrency(CurrencyType::Coin, std::int32_t{-1});
    EXPECT_EQ(Home()->NumTmp()->GetText(), "2/3");
    // Set after the spending, so the countdown begins from a known ten minutes. The 12 frames
    // below give the label time to follow.
    World()->TimeValue = 600;
    Run(12);
    ASSERT_TRUE(TimerShown());
    const std::string first = TimerText();
    EXPECT_EQ(first.size(), 5u) << first; // mm:ss
    RunSeconds(3.0);
    EXPECT_NE(TimerText(), first) << "it counts down";
    EXPECT_LT(World()->TimeValue, 600);
}

TEST_F(HomeTest, DiamondCreditLandsOnceAfterAboutASecond) {
    const float before = World()->GetCurrency(CurrencyType::Diamond);
    std::vector<std::pair<CurrencyType, std::int32_t>> changes;
    int key = 0;
    // The address of `key` stands for the listener's owner, and the same address removes it at the
    // end. The callback writes to a local of this test, so it must not stay registered after the
    // test returns.
    EvtDispatcher::AddListener(
        Events::OnCurrencyChange, EvtListener::Callable(&key, [&](const EvtArgs& args) {
            changes.emplace_back(std::any_cast<CurrencyType>(args[0]), std::any_cast<std::int32_t>(args[1]));
        }));
    engine::GameObject* bar = Home()->CurrencyTra();
    // Counts the icons in the air; those switched off under the bar are left out.
    auto flyingIcons = [bar] {
        int n = 0;
        for (std::size_t i = 0; i < bar->ChildCount(); ++i) {
            const engine::GameObject* child = bar->GetChild(i);
            if (child->Name() == "CurrencyIcon" && child->IsActiveSelf()) ++n;
        }
        return n;
    };

    Home()->ShowCurrency(CurrencyType::Diamond, engine::Vec3{0, 0, 0}, 200.0, 15);
    int mostIcons = 0;
    // Frames last 1/60 s: 63 of them end at 1.05 s and the 6 more below at 1.15 s, which encloses
    // the credit at 1.1 s from both sides. The peak is kept because the number of icons changes
    // during the flight.
    for (int frame = 0; frame < 63; ++frame) { // 1.05 s
        Run(1);
        mostIcons = std::max(mostIcons, flyingIcons());
    }
    EXPECT_EQ(mostIcons, 15);
    EXPECT_TRUE(changes.empty()) << "nothing credited before 1.1 s";
    Run(6); // 1.15 s
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, CurrencyType::Diamond);
    EXPECT_EQ(changes[0].second, 200);
    EXPECT_EQ(World()->GetCurrency(CurrencyType::Diamond), before + 200);
    EXPECT_EQ(Home()->Currency2Btn()->GetGameObject()->Find("Num")->GetComponent<engine::Text>()->GetText(),
              std::to_string(static_cast<int>(before) + 200));
    RunSeconds(1.0);
    EXPECT_EQ(changes.size(), 1u) << "credited once";
    EXPECT_EQ(flyingIcons(), 0) << "every icon went back to the pool";
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtListener::Callable(&key, nullptr));
}

TEST_F(HomeTest, CreditInFlightLandsWhenTheHomePanelCloses) {
    const float before = World()->GetCurrency(CurrencyType::Diamond);
    Home()->ShowCurrency(CurrencyType::Diamond, engine::Vec3{0, 0, 0}, 200.0, 15);
    // Well before the credit is due at 1.1 s, so it is still pending when the panel closes.
    RunSeconds(0.4);
    UIRoot::Inst()->Close<MainPanel>(true); // e.g. the win panel's next level, right after its reward
    EXPECT_EQ(World()->GetCurrency(CurrencyType::Diamond), before + 200) << "the reward is not lost";
    // Runs to 1.9 s after the start, past the usual moment of the credit, where a second one would
    // show.
    RunSeconds(1.5);
    EXPECT_EQ(World()->GetCurrency(CurrencyType::Diamond), before + 200) << "and not credited twice";
}

TEST_F(HomeTest, CreditWithoutACounterStillLandsAndItsIconsGoBack) {
    // Advert tickets have no counter on the home screen: the icons shrink where they are.
    EXPECT_EQ(Home()->GetCurrencyTra(CurrencyType::ADTicket), nullptr);
    const float before = World()->GetCurrency(CurrencyType::ADTicket);
    // The fraction tells cutting from rounding: 2.9 must add 2, not 3.
    Home()->ShowCurrency(CurrencyType::ADTicket, engine::Vec3{0, 0, 0}, 2.9, 15);
    RunSeconds(1.05);
    EXPECT_EQ(World()->GetCurrency(CurrencyType::ADTicket), before);
    RunSeconds(0.1);
    EXPECT_EQ(World()->GetCurrency(CurrencyType::ADTicket), before + 2) << "the whole part is credited";
    RunSeconds(1.0);
    for (std::size_t i = 0; i < Home()->CurrencyTra()->ChildCount(); ++i) {
        const engine::GameObject* child = Home()->CurrencyTra()->GetChild(i);
        EXPECT_FALSE(child->Name() == "CurrencyIcon" && child->IsActiveSelf()) << "an icon was left behind";
    }
}

TEST_F(HomeTest, CurrencyBarOrderBehindAndInFrontOfPopUps) {
    const int layer = Home()->GetCurrentSortLayer();
    const engine::Canvas* bar = Home()->CurrencyTra()->GetComponent<engine::Canvas>();
    ASSERT_TRUE(bar);
    RunSeconds(0.2);
    EXPECT_EQ(bar->SortingOrder(), layer + 2) << "raised over the panel once its raycaster is in";
    EXPECT_EQ(Home()->GetCurrencyTra(CurrencyType::Coin), Home()->Currency1Btn()->GetTransform());
    EXPECT_EQ(Home()->GetCurrencyTra(CurrencyType::Diamond), Home()->Currency2Btn()->GetTransform());

    // With true the bar is switched off as well as lowered; with false, further down, it is
    // lowered and stays visible.
    Home()->HideCurrency(true);
    EXPECT_FALSE(Home()->CurrencyTra()->IsActiveSelf());
    EXPECT_EQ(bar->SortingOrder(), layer + 1);
    Home()->ShowCurrency();
    EXPECT_TRUE(Home()->CurrencyTra()->IsActiveSelf());
    EXPECT_EQ(bar->SortingOrder(), 999) << "above every pop-up, below the loading panel";
    Home()->HideCurrency(false);
    EXPECT_TRUE(Home()->CurrencyTra()->IsActiveSelf());
    EXPECT_EQ(bar->SortingOrder(), layer + 1);
}

// The path of `object` below `root` ("Root/Middle/Shop").
std::string PathBelow(const engine::GameObject& root, const engine::GameObject& object) {
    // Walks up through the parents and puts their names in front, stopping before `root`, whose
    // own name is left out.
    std::string path = object.Name();
    for (const engine::GameObject* up = object.Parent(); up && up != &root; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// Every button of the home screen opens a real screen without a warning (the start button starts the
// level, tested above); the rank tile says its list is coming.
TEST_F(HomeTest, EachButtonOpensItsScreenAndTheRankTileSaysItIsComing) {
    using Names = std::vector<std::string>;
    // One tap and the panels it opens, listed from the bottom up, since the list is compared in
    // order with OpenPanels().
    struct Case {
        const char* path;
        Names opened; // the panels open over the home screen afterwards
    };
    const Case cases[] = {
        {"Root/Top/Setting", {"SettingPanel"}},
        {"Root/Middle/SpecialLock", {"PlotPanel", "TipPanel"}},
        {"Root/Middle/DayChallenge", {"DayChallengePanel"}},
        {"Root/Middle/Skin", {"SkinPanel"}},
        {"Root/Middle/DayTask", {"WeekTaskPanel"}},
        {"Root/Middle/Shop", {"ShopPanel"}},
        {"Root/Middle/Rank", {"TipPanel"}},
        {"Currency/Currency1", {"BaconBoxPanel"}},
        {"Currency/Currency1/Add", {"BaconBoxPanel"}},
        {"Currency/Currency2", {"ShopPanel"}},
    };
    // The table names every button a player sees here. At level 1 the story tile lies under its locked
    // twin, which takes the taps (the story tests open the unlocked one).
    std::set<std::string> tabled{"Root/Middle/Start", "Root/Middle/Special"};
    for (const Case& c : cases)
        tabled.insert(c.path);
    // A button added to the home screen fails here until it gets a row above, or a place in the
    // starting set if another test covers it.
    for (const engine::Button* button : Home()->GetGameObject()->GetComponentsInChildren<engine::Button>())
        EXPECT_TRUE(tabled.count(PathBelow(*Home()->GetGameObject(), *button->GetGameObject())))
            << "a home button the table misses: "
            << PathBelow(*Home()->GetGameObject(), *button->GetGameObject());

    RunSeconds(0.2); // the currency bar takes taps once its raycaster is added
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Emptied for each row, so a warning is charged to the button that caused it.
        Problems().clear();
        TapChild(Home()->GetGameObject(), c.path);
        RunSeconds(0.6);
        Names expected{"MainPanel"};
        expected.insert(expected.end(), c.opened.begin(), c.opened.end());
        EXPECT_EQ(OpenPanels(), expected);
        EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
        // Closed from the top down, so the next row starts with the home panel alone.
        for (auto panel = c.opened.rbegin(); panel != c.opened.rend(); ++panel)
            UIRoot::Inst()->ClosePanelByName(*panel, true);
        RunSeconds(0.2);
    }

    // Tapped again because the loop closed its tip. Two frames are enough to open it, and the text
    // is read while it is still up.
    TapChild(Home()->GetGameObject(), "Root/Middle/Rank");
    Run(2);
    auto* info = UIRoot::Inst()->GetPanelByName("TipPanel")->GetGameObject()->Find("Image/Show/Tip/Info");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetComponent<engine::Text>()->GetText(), MainPanel::kRankComingTip);
}

} // namespace
} // namespace seatwise::testing
