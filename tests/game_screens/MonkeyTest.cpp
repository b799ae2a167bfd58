// A short monkey run on the real game, and proof that its checks bite.
#include "ScreensHarness.h"

#include "game/screens/Monkey.h"

namespace seatwise::testing {
namespace {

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
};

TEST_F(MonkeyTest, ShortRunKeepsEveryInvariant) {
    Monkey monkey(20261223, 300);
    Play(monkey);
    EXPECT_TRUE(monkey.Finished());
    EXPECT_FALSE(monkey.GetFailure().has_value()) << monkey.Summary();
    EXPECT_EQ(monkey.EventsChecked(), 300);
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
        Monkey monkey(99, 50);
        monkey.Attach(*app_, game_->Input().Injector(), kScreen, nullptr);
        Run(1);
        c.breakIt();
        for (int frame = 0; frame < 2000 && !app_->IsQuitRequested(); ++frame)
            Run(1);
        monkey.Detach();
        ASSERT_TRUE(monkey.GetFailure().has_value());
        EXPECT_EQ(monkey.GetFailure()->event, 1);
        EXPECT_NE(monkey.GetFailure()->invariant.find(c.invariant), std::string::npos)
            << monkey.GetFailure()->invariant;
        EXPECT_NE(monkey.Summary().find("seed 99 at event 1 of 50"), std::string::npos) << monkey.Summary();
        EXPECT_TRUE(app_->IsQuitRequested());
    }
}

} // namespace
} // namespace seatwise::testing
