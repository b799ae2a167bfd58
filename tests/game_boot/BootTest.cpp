// Start-up and scene switching through the real game: the boot scene, the
// privacy gate, the init routine, the loading panel and the way to a level
// and back.
#include "BootHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldModel.h"
#include "game/startup/BaseGameControl.h"
#include "game/startup/LoadPanel.h"
#include "game/startup/S0.h"
#include "game/startup/SceneControl.h"
#include "game/ui/BackPanel.h"

#include <iterator>

namespace seatwise::boot {
namespace {

// Drives the whole game frame by frame through Harness and checks what a player would meet: which
// panels are open, which scenes were requested and what was logged or sent. h.loads holds one
// entry per scene load, entry 0 being the boot scene, so its size tells how far start-up got.
// Saved state lives in a TempDir: a test that needs a returning player runs one Harness to home,
// lets it go out of scope and starts a second one on the same folder. BootToPrivacy and
// AgreeAndReachHome are the shared first steps.
constexpr const char* kAgree = "Root/Yes";
constexpr const char* kDecline = "Root/No";

// Boots a new player up to the consent screen.
void BootToPrivacy(Harness& h) {
    h.Start();
    // A failed ASSERT returns from this helper only and the calling test carries on, so later
    // failures in a log may merely follow from this one.
    ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }, 30)) << "the consent screen opens";
}

// Boots a new player and agrees (as one who finished the first-run tutorial, so the home panel
// does not start level 1 by itself); home remains once the loading bar closes.
void AgreeAndReachHome(Harness& h) {
    BootToPrivacy(h);
    DataContral::playerData()->ShowNewTutorial = false;
    TookTodaysSignIn();
    engine::GameObject* yes = Harness::PanelChild("PrivacyPanel", kAgree);
    ASSERT_TRUE(yes);
    h.Tap(*yes);
    ASSERT_TRUE(h.RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 200));
}

TEST(Boot, NewPlayerSeesPrivacyAndSendsLoadOnceTheSdkIsReady) {
    TempDir dir;
    Harness h(dir.Path());
    BootToPrivacy(h);
    EXPECT_EQ(Harness::Panels(), (Names{"LoadPanel", "PrivacyPanel"}));
    ASSERT_TRUE(DataContral::playerData());
    EXPECT_TRUE(DataContral::playerData()->ShowNewTutorial);
    h.RunSeconds(2);
    EXPECT_EQ(h.AnalyticsCount("load"), 0) << "the advert facade starts only after consent";
    EXPECT_EQ(h.loads.size(), 1u) << "still in the boot scene";

    h.Tap(*Harness::PanelChild("PrivacyPanel", kAgree));
    EXPECT_EQ(h.AnalyticsCount("load"), 1);
    EXPECT_TRUE(DataContral::playerData()->IsAgreePrivacy);
    ASSERT_TRUE(h.RunUntil([] { return !Harness::IsOpen("LoadPanel"); }, 200));
    ASSERT_GE(h.loads.size(), 2u);
    EXPECT_EQ(h.loads[1].scene, "ReadyScene");
    EXPECT_EQ(h.AnalyticsCount("load"), 1) << "sent once";
}

TEST(Boot, ReturningPlayerGetsNoPrivacyAndHomeIsRequestedInTheFirstFrame) {
    TempDir dir;
    {
        Harness first(dir.Path());
        AgreeAndReachHome(first);
    }
    Harness h(dir.Path());
    Problems problems;
    h.Start();
    h.Run(1); // the boot scene is built at the end of this frame
    ASSERT_EQ(h.loads.size(), 1u);
    const std::int64_t bootFrame = h.loads[0].frame;
    h.Run(1); // S0 starts: data, gate and the init routine's first frame
    ASSERT_EQ(h.loads.size(), 2u);
    EXPECT_EQ(h.loads[1].scene, "ReadyScene");
    // If the boot scene was recorded in frame n, home must be in n + 1; a frame of waiting in the
    // gate or at the start of the init routine would push it later.
    EXPECT_EQ(h.loads[1].frame, bootFrame + 1) << "requested in the same frame as the init routine began";
    EXPECT_FALSE(Harness::IsOpen("PrivacyPanel"));
    EXPECT_EQ(problems.Count("PrivacyPanel"), 0);
}

TEST(Boot, DecliningQuitsAndAsksAgainNextTime) {
    TempDir dir;
    {
        Harness h(dir.Path());
        BootToPrivacy(h);
        h.Tap(*Harness::PanelChild("PrivacyPanel", kDecline));
        EXPECT_TRUE(h.App().IsQuitRequested());
        EXPECT_EQ(h.AnalyticsCount("load"), 0);
        EXPECT_EQ(h.loads.size(), 1u) << "the home scene is never requested";
    }
    Harness again(dir.Path());
    BootToPrivacy(again);
    EXPECT_FALSE(DataContral::playerData()->IsAgreePrivacy);
}

// Leaves the game two frames into a returning player's launch, with the loading bar up and home
// not yet open. A fatal failure in SetUp makes googletest skip the test body, so the tests may
// rely on that state.
class LoadingPanel : public ::testing::Test {
protected:
    // A returning player: the loading bar starts in the second frame of the launch.
    void SetUp() override {
        {
            Harness first(dir.Path());
            AgreeAndReachHome(first);
        }
        h = std::make_unique<Harness>(dir.Path());
        h->Start();
        h->Run(2);
        ASSERT_EQ(Harness::Panels(), (Names{"LoadPanel"}));
        ASSERT_TRUE(UIRoot::Inst()->Get<LoadPanel>()) << "the boot scene's loading panel is the one shown";
    }
    // Reads through the open panel, so use it only once LoadPanel is known to be open.
    static float Progress() { return UIRoot::Inst()->Get<LoadPanel>()->Progress()->Value(); }

    // Declared before h and so destroyed after it: the folder outlives the game that uses it.
    TempDir dir;
    std::unique_ptr<Harness> h;
};

TEST_F(LoadingPanel, FillsAndClosesAtOnePointFiveSecondsLeavingHome) {
    h->Run(1); // the home scene opens its panel under the loading bar
    EXPECT_EQ(Harness::Panels(), (Names{"LoadPanel", "MainPanel"}));
    // 1.4 of 1.5 s is about 0.93 of an even fill, hence the bounds 0.9 and 1.0; the 0.2 s that
    // follow carry it to 1.6 s, past the end.
    h->RunSeconds(1.4);
    ASSERT_TRUE(Harness::IsOpen("LoadPanel"));
    EXPECT_GT(Progress(), 0.9f);
    EXPECT_LT(Progress(), 1.0f);
    h->RunSeconds(0.2);
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel"}));
}

TEST_F(LoadingPanel, StaysOpenWhileTheTimeScaleIsZero) {
    BaseGameControl::SetTime(0);
    // Twice the time the bar needs, so only a bar driven by scaled time is still open after it.
    h->RunSeconds(3);
    EXPECT_TRUE(Harness::IsOpen("LoadPanel"));
    BaseGameControl::SetTime(1);
    h->RunSeconds(1.6);
    EXPECT_FALSE(Harness::IsOpen("LoadPanel"));
}

TEST(Scenes, StartReachesTheLevelSceneAndTheWayBackReachesAFreshHome) {
    TempDir dir;
    Harness h(dir.Path());
    AgreeAndReachHome(h);
    WorldModel* world = DataContral::CurrentWorld();
    ASSERT_TRUE(world);
    ASSERT_GE(world->GetCurrency(CurrencyType::Coin), 1.0f);
    engine::GameObject* start = Harness::PanelChild("MainPanel", "Root/Middle/Start");
    ASSERT_TRUE(start);
    h.Tap(*start);
    ASSERT_TRUE(h.RunUntil([&] { return h.App().Scenes().ActiveScene().Name() == "MainScene"; }, 60));
    EXPECT_FLOAT_EQ(h.loads.back().maskAlpha, 1.0f) << "black when the level scene replaces home";
    h.Run(2);
    EXPECT_TRUE(BaseGameControl::Inst()) << "the level scene carries its controller";
    h.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(UIRoot::Inst()->MaskImg()->Alpha(), 0.0f) << "faded back in 0.5 s";

    // The way back every leaving screen takes: close the level's and the home panel, fade home.
    UIRoot::Inst()->ClosePanelByName("GamePanel", true);
    UIRoot::Inst()->ClosePanelByName("MainPanel", true);
    SceneControl::LoadSceneFast(SceneType::ReadyScene, LevelType::Main);
    ASSERT_TRUE(h.RunUntil([&] { return h.App().Scenes().ActiveScene().Name() == "ReadyScene"; }, 60))
        << ::testing::PrintToString(Harness::Panels());
    // The old home panel was closed above, so a MainPanel seen now has been opened anew.
    ASSERT_TRUE(h.RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 60))
        << "a fresh home panel";
    EXPECT_FALSE(BaseGameControl::Inst());
}

} // namespace
} // namespace seatwise::boot

namespace seatwise::boot {
namespace {

TEST(LeaveDialog, LeavingCostsOneEnergyNeverBelowZeroAndContinuingCostsNothing) {
    TempDir dir;
    Harness h(dir.Path());
    AgreeAndReachHome(h);
    WorldModel* world = DataContral::CurrentWorld();
    struct Case {
        const char* button;
        int energyBefore;
        bool answer;
        float energyAfter;
    };
    for (const Case& c :
         {Case{"Root/Back", 0, true, 0}, Case{"Root/Back", 2, true, 1}, Case{"Root/Continue", 2, false, 2}}) {
        SCOPED_TRACE(c.button + std::string(" with ") + std::to_string(c.energyBefore));
        // The amount passed is the change, not the new balance: with 1 left from the case before,
        // a target of 2 passes 2 - 1 = 1.
        world->SetCurrency(CurrencyType::Coin, c.energyBefore - world->GetCurrency(CurrencyType::Coin));
        // A list rather than a flag, so that a dialog answering twice, or not at all, fails the
        // comparison.
        std::vector<bool> answers;
        BackPanel* dialog = UIRoot::Inst()->Add<BackPanel>();
        ASSERT_TRUE(dialog);
        dialog->Init([&](bool leave) { answers.push_back(leave); });
        h.RunSeconds(0.7); // the pop-up has settled
        h.Tap(*Harness::PanelChild("BackPanel", c.button));
        EXPECT_EQ(answers, (std::vector<bool>{c.answer}));
        EXPECT_FLOAT_EQ(world->GetCurrency(CurrencyType::Coin), c.energyAfter);
        EXPECT_FALSE(Harness::IsOpen("BackPanel"));
    }
}

} // namespace
} // namespace seatwise::boot

namespace seatwise::boot {
namespace {

TEST(Boot, WithoutTheTablesStartUpStopsBehindTheLoadingScreen) {
    TempDir dir, assets;
    std::filesystem::copy(SEATWISE_TEST_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(assets.Path() / "ExcleData");
    Harness h(dir.Path(), {1080, 2340}, assets.Path());
    Problems problems;
    h.Start();
    // Enough frames to show that start-up does not recover or repeat itself: the stage is still
    // Failed and the message was logged once, not once per frame.
    h.Run(30);
    auto* boot = h.App().Scenes().FindObjectOfType<S0>();
    ASSERT_TRUE(boot);
    EXPECT_EQ(boot->CurrentStage(), S0::Stage::Failed);
    EXPECT_EQ(Harness::Panels(), (Names{"LoadPanel"})) << "no consent screen, no home";
    EXPECT_EQ(h.loads.size(), 1u);
    EXPECT_EQ(problems.Count("start-up stopped"), 1);
}

} // namespace
} // namespace seatwise::boot

namespace seatwise::boot {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Where the first top-level row of table `field` starts (each row is a length-delimited record).
std::size_t RecordStart(const std::string& bytes, int field) {
    auto varint = [&](std::size_t& at) {
        std::uint64_t value = 0;
        for (int shift = 0; at < bytes.size(); shift += 7) {
            const auto byte = static_cast<std::uint8_t>(bytes[at++]);
            value |= std::uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80)) break;
        }
        return value;
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t start = at;
        const std::uint64_t tag = varint(at);
        if (static_cast<int>(tag >> 3) == field) return start;
        at += varint(at);
    }
    return bytes.size();
}

// A launch that gets as far as the tables allow; the world's level when it got there, 0 if not.
int LaunchAndReadLevel(const std::filesystem::path& data, const std::filesystem::path& assets) {
    Harness h(data, {1080, 2340}, assets);
    h.Start();
    h.RunUntil([] { return Harness::IsOpen("MainPanel"); }, 300);
    WorldModel* world = DataContral::CurrentWorld();
    return world ? world->CurrentLevel() : 0;
}

// A tables file that decodes but cannot run the game stops start-up before anything is saved: the
// player's level survives it.
TEST(Boot, UnusableTablesStopStartUpAndTheSavedLevelSurvives) {
    TempDir dir, assets;
    std::filesystem::copy(SEATWISE_TEST_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path tables = assets.Path() / "ExcleData" / "GameConfigurations.bytes";
    const std::string good = ReadFile(tables);
    ASSERT_FALSE(good.empty());
    {
        // A player who agreed to the terms, so that later launches go straight home.
        Harness h(dir.Path(), {1080, 2340}, assets.Path());
        h.Start();
        ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }, 60));
        h.Tap(*Harness::PanelChild("PrivacyPanel", "Root/Yes"));
        ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("MainPanel"); }, 300));
        DataContral::CurrentWorld()->SetLevel(7);
        ASSERT_TRUE(DataContral::SaveData());
    }
    ASSERT_EQ(LaunchAndReadLevel(dir.Path(), assets.Path()), 7);

    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"an empty file", "", "m_InfoData is empty"},
        {"cut before the first main level", good.substr(0, RecordStart(good, 10)), "m_LevelData is empty"},
        {"cut before the first map", good.substr(0, RecordStart(good, 11)), "m_MapData is empty"},
        {"cut before the first name", good.substr(0, RecordStart(good, 12)), "m_NameData is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.bytes.size(), good.size());
        WriteFile(tables, c.bytes);
        {
            Harness h(dir.Path(), {1080, 2340}, assets.Path());
            Problems problems;
            h.Start();
            h.Run(240); // long enough for a home screen, were there one
            auto* boot = h.App().Scenes().FindObjectOfType<S0>();
            EXPECT_TRUE(boot && boot->CurrentStage() == S0::Stage::Failed)
                << "start-up stops behind the loading screen";
            EXPECT_EQ(DataContral::CurrentWorld(), nullptr);
            EXPECT_EQ(problems.Count("start-up stopped"), 1);
            EXPECT_EQ(problems.Count(c.reason), 1) << ::testing::PrintToString(problems.lines);
        }
        WriteFile(tables, good);
        EXPECT_EQ(LaunchAndReadLevel(dir.Path(), assets.Path()), 7) << "the level came back with the tables";
    }
}

} // namespace
} // namespace seatwise::boot
