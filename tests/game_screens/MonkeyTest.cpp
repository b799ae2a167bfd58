// A short monkey run on the real game, and proof that its checks bite.
#include "ScreensHarness.h"

#include "GameConfigurations.pb.h"
#include "game/model/BaseLevelModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/tutorial/ClickTutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/unattended/Monkey.h"

namespace seatwise::testing {
namespace {

constexpr std::uint64_t kCoverageSeed = 4;
constexpr std::int64_t kCoverageEvents = 1200;

class MonkeyTest : public ScreensTest {
protected:
    // Plays until the monkey is finished; the game quitting (a declined consent) means a relaunch.
    void Play(Monkey& monkey, int maxLaunches = 20) {
        for (int launch = 0; launch < maxLaunches && !monkey.Finished(); ++launch) {
            Launch();
            monkey.Attach(*app_, game_->Input().Injector(), kScreen, [this] { game_->Back(); });
            for (int frame = 0; frame < 200000 && !app_->IsQuitRequested(); ++frame)
                Run(1);
            monkey.Detach();
        }
    }

    // A returning player in level 1, started with the home screen's button.
    void EnterLevel() {
        BootReturningPlayer();
        TapChild(Home()->GetGameObject(), "Root/Middle/Start");
        ASSERT_TRUE(RunUntil([] { return MainGameControl::Inst() && IsOpen("GamePanel"); }, 300));
        Run(2);
    }

    static MainGameControl& Control() { return *MainGameControl::Inst(); }
    static GamePanel& Panel() { return *UIRoot::Inst()->Get<GamePanel>(); }
    static std::shared_ptr<BasePerson> Waiting() {
        for (const auto& p : Control().AllPerson())
            if (!p->IsComplete()) return p;
        return nullptr;
    }
    // A tutorial step waiting for a tap on the level's settings button (started once).
    static engine::GameObject* TutorialTapOnSettings() {
        engine::GameObject* settings = Panel().GetGameObject()->Find("Root/Top/Setting");
        if (!TutorialManager::IsShowTutorial()) {
            TutorialPanel* tutorial = UIRoot::Inst()->Add<TutorialPanel>();
            TutorialManager::ShowCustomTutorial(
                {std::make_shared<ClickTutorial>(tutorial, true, engine::Vec3{0, 0, 0},
                                                 [settings] { return settings; })},
                nullptr);
        }
        return settings;
    }
    static GameSeat* OtherFreeSeat(const BasePerson& person) {
        for (const auto& s : Control().AllSeatList())
            if (GameSeat* seat = s.Get(); seat && !seat->Person() && seat->ID != person.SeatID()) return seat;
        return nullptr;
    }

    // Breaks an invariant once the monkey (seed 99, 50 events) plays (again after every frame with
    // `everyFrame`: the monkey's own event would mend it) and expects the report after event 1.
    void ExpectCaught(const std::function<void()>& breakIt, const char* invariant, bool everyFrame = false) {
        Monkey monkey(99, 50);
        monkey.Attach(*app_, game_->Input().Injector(), kScreen, nullptr);
        Run(1);
        breakIt();
        for (int frame = 0; frame < 2000 && !app_->IsQuitRequested(); ++frame) {
            Run(1);
            if (everyFrame) breakIt();
        }
        monkey.Detach();
        ASSERT_TRUE(monkey.GetFailure().has_value());
        EXPECT_EQ(monkey.GetFailure()->event, 1);
        EXPECT_NE(monkey.GetFailure()->invariant.find(invariant), std::string::npos)
            << monkey.GetFailure()->invariant;
        EXPECT_NE(monkey.Summary().find("seed 99 at event 1 of 50"), std::string::npos) << monkey.Summary();
        EXPECT_TRUE(app_->IsQuitRequested());
    }
};

TEST_F(MonkeyTest, ShortRunKeepsEveryInvariant) {
    Monkey monkey(20261223, 300);
    Play(monkey);
    EXPECT_TRUE(monkey.Finished());
    EXPECT_FALSE(monkey.GetFailure().has_value()) << monkey.Summary();
    EXPECT_EQ(monkey.EventsChecked(), 300);
}

// Its purposeful streaks carry a short run through levels, their results and back home: these are the
// panels a run must reach (the long runs reach the rest). No one screen holds it: an advert it cannot
// close by chance, or a dialog it keeps missing, bores it into pressing that screen's buttons.
TEST_F(MonkeyTest, ShortRunReachesTheLevelAndItsResults) {
    Monkey monkey(kCoverageSeed, kCoverageEvents);
    Play(monkey);
    EXPECT_FALSE(monkey.GetFailure().has_value()) << monkey.Summary();
    const std::set<std::string>& reached = monkey.Coverage().PanelsReached();
    for (const char* panel :
         {"PrivacyPanel", "MainPanel", "GamePanel", "FinishPanel", "DeathPanel", "BackPanel", "SettingPanel"})
        EXPECT_TRUE(reached.count(panel)) << panel << " not reached; " << monkey.Coverage().Report();
    EXPECT_GE(monkey.Coverage().EventsPerLevel().size(), 2u) << monkey.Coverage().Report();
    for (const auto& [screen, events] : monkey.Coverage().EventsPerScreen())
        EXPECT_LT(events, kCoverageEvents / 2)
            << screen << " held half the run; " << monkey.Coverage().Report();
}

TEST_F(MonkeyTest, ShortRunInALevelKeepsTheLevelInvariants) {
    ForgetThePlayer();
    EnterLevel();
    Monkey monkey(20261224, 150);
    monkey.Attach(*app_, game_->Input().Injector(), kScreen, [this] { game_->Back(); });
    for (int frame = 0; frame < 100000 && !monkey.Finished(); ++frame)
        Run(1);
    monkey.Detach();
    EXPECT_FALSE(monkey.GetFailure().has_value()) << monkey.Summary();
    EXPECT_EQ(monkey.EventsChecked(), 150);
    EXPECT_GT(monkey.EventsInLevel(), 0) << "the level invariants were checked";
}

// Some clues name no person; their text replacement notes that in the log, which is not a fault.
TEST_F(MonkeyTest, AClueWithoutNamesIsNotAFault) {
    ForgetThePlayer();
    BootReturningPlayer();
    // The first main level with such a clue, started from the home screen while the monkey plays.
    int level = 0;
    for (int l = 1; l <= World()->LevelCount() && !level; ++l) {
        for (const auto* clue : World()->Levels[static_cast<std::size_t>(l - 1)]->InfoDatas)
            if (clue->namepersonid_size() == 0) level = l;
    }
    ASSERT_GT(level, 0) << "the content has a clue that names no person";
    SetLevel(level);
    DataContral::Options().IsStartFast = true;
    Monkey monkey(5, 20);
    monkey.Attach(*app_, game_->Input().Injector(), kScreen, nullptr);
    ReenterHome();
    ASSERT_TRUE(RunUntil([] { return MainGameControl::Inst() != nullptr; }, 300));
    EXPECT_EQ(DataContral::CurrentLevel(), level);
    for (int frame = 0; frame < 20000 && !monkey.Finished(); ++frame)
        Run(1);
    monkey.Detach();
    EXPECT_FALSE(monkey.GetFailure().has_value()) << monkey.Summary();
    EXPECT_GT(monkey.EventsInLevel(), 0);
}

// A panel shown for many frames is one visit; shown again after it went, another; the panels not
// reached are the known ones never shown.
TEST(MonkeyCoverage, CountsAVisitEachTimeAPanelComesUp) {
    MonkeyCoverage coverage;
    coverage.SetKnownPanels({"MainPanel", "SettingPanel", "SharePanel"});
    using Open = std::vector<std::string>;
    for (const Open& frame :
         {Open{"MainPanel"}, Open{"MainPanel", "SettingPanel"}, Open{"MainPanel", "SettingPanel"},
          Open{"MainPanel"}, Open{"MainPanel", "SettingPanel"}, Open{}, Open{"MainPanel"}})
        coverage.SeeFrame(frame);
    EXPECT_EQ(coverage.VisitsPerPanel(),
              (std::map<std::string, std::int64_t>{{"MainPanel", 2}, {"SettingPanel", 2}}));
    EXPECT_EQ(coverage.PanelsNotReached(), std::vector<std::string>{"SharePanel"});
    EXPECT_NE(coverage.Report().find("visits per panel: MainPanel 2, SettingPanel 2"), std::string::npos)
        << coverage.Report();
}

// Each level invariant, broken on purpose in a running level, stops the monkey after its first event.
TEST_F(MonkeyTest, ReportsEachBrokenLevelInvariant) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* invariant;
        bool everyFrame = false; // broken again each frame: the monkey's own event would mend it
    };
    const Case cases[] = {
        {"lives above 2", [] { Panel().HPNum = 3; }, "lives are 3 (outside 0..2)"},
        {"lives below 0", [] { Panel().HPNum = -1; }, "lives are -1"},
        {"seated on another seat",
         [] {
             auto person = Waiting();
             person->EnterSeat(*OtherFreeSeat(*person), true);
         },
         "not on its own seat"},
        {"seat lists someone sitting elsewhere",
         [] {
             auto person = Waiting();
             OtherFreeSeat(*person)->SetPerson(person);
         },
         "who does not sit there"},
        {"icon left on the drawing layer", [] { Waiting()->IconTra()->SetParent(Panel().ShowTra(), true); },
         "floats outside its card"},
        {"card held with no finger", [] { Control().ForceDrag(DragPhase::Held, Waiting()); },
         "is still held with no finger down", true},
        {"drop never settles", [] { Control().ForceDrag(DragPhase::Settling, nullptr); },
         "is still lifted with no finger down"},
        {"win raised twice",
         [] {
             LevelHost::Current()->OpenFinishPanel();
             LevelHost::Current()->OpenFinishPanel();
         },
         "raised its win 2 times"},
        {"out of lives twice without a revival",
         [] {
             LevelHost::Current()->OpenDeathPanel(1, nullptr);
             LevelHost::Current()->OpenDeathPanel(1, nullptr);
         },
         "out-of-lives result 2 times with 0 revivals"},
        {"tutorial tap on a hidden control", [] { TutorialTapOnSettings()->SetActive(false); },
         "a tutorial waits for a tap on Setting, which is hidden"},
        {"tutorial tap on a control off screen",
         [] {
             TutorialTapOnSettings()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-20000, 0});
         },
         "a tutorial waits for a tap on Setting, which is off screen", true},
        {"lost after the win",
         [] {
             LevelHost::Current()->OpenFinishPanel();
             LevelHost::Current()->OpenDeathPanel(1, nullptr);
         },
         "out-of-lives result after its win"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetThePlayer();
        EnterLevel();
        const double start = app_->GetTime().ScaledTime();
        ExpectCaught(c.breakIt, c.invariant, c.everyFrame);
        if (std::string(c.name) == "drop never settles") {
            // A settling drop gets the settle time before it counts as a card left behind.
            EXPECT_GE(app_->GetTime().ScaledTime() - start, Monkey::kSettleSeconds);
        }
    }
}

// A real wrong drop takes a second to settle; the monkey waits for it and does not report the card.
TEST_F(MonkeyTest, WaitsForAWrongDropToSettle) {
    ForgetThePlayer();
    EnterLevel();
    auto person = Waiting();
    GameSeat* wrong = OtherFreeSeat(*person);
    Monkey monkey(7, 3);
    monkey.Attach(*app_, game_->Input().Injector(), kScreen, nullptr);
    // The drop is made the way a finger makes it, then the monkey's own events follow.
    auto& inject = game_->Input().Injector();
    const engine::Vec2 card = PuzzleSpace::ScreenOfPanelObject(*person->UIItem()->GetGameObject());
    inject.Press(card);
    inject.MoveTo({card.x, card.y - 60});
    inject.DragTo(PuzzleSpace::FingerFor(wrong->Pos()), 6);
    inject.Release();
    ASSERT_TRUE(RunUntil([] { return Control().IsStartSwipe() && !Control().IsSelect(); }, 60))
        << "the drop settles";
    for (int frame = 0; frame < 3000 && !monkey.Finished(); ++frame)
        Run(1);
    monkey.Detach();
    EXPECT_FALSE(monkey.GetFailure().has_value()) << monkey.Summary();
    EXPECT_EQ(Panel().HPNum, 1) << "the wrong drop cost its life";
}

TEST_F(MonkeyTest, ReportsTheSeedEventAndBrokenInvariant) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* invariant;
    };
    const Case cases[] = {
        {"negative currency", [] { DataContral::CurrentWorld()->Info->Currency[1] = -5; },
         "currency 1 is -5"},
        {"error logged", [] { engine::LogError("something broke"); }, "logged: something broke"},
        {"panel dropped from the list",
         [] {
             // A second home panel object under the root that the manager does not list.
             engine::Instantiate(*UIRoot::Inst()->Get<MainPanel>()->GetGameObject(),
                                 UIRoot::Inst()->RootTra());
         },
         "drawn but not listed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetThePlayer();
        BootReturningPlayer();
        ExpectCaught(c.breakIt, c.invariant);
    }
}

} // namespace
} // namespace seatwise::testing
