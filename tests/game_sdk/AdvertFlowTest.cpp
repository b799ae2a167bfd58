// The rewarded-advert request end to end: tickets, ready and not ready
// adverts, reward then close, close without reward, with their analytics lines.
#include "AdvertWorld.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/sdk/HouseAdvert.h"

namespace seatwise::testing {
namespace {

const AnalyticsLine kClick{"adclick", {{"placement", "freediamond"}}};
const AnalyticsLine kSuccess{"adsuccess", {{"placement", "freediamond"}}};
const AnalyticsLine kNotReady{"adfailure", {{"placement", "freediamond"}, {"result", "NotReady"}}};
// Equality compares the whole parameter map, so an extra or a missing parameter fails a test just
// as a wrong value does.
const AnalyticsLine kNoReward{"adfailure", {{"placement", "freediamond"}, {"result", ""}}};

TEST(AdvertFlow, TicketPaysAtOnceAndTheNextRequestShowsAnAdvert) {
    AdvertWorld w(Instant());
    w.World().SetCurrency(CurrencyType::ADTicket, 1);
    EventCount currency(Events::OnCurrencyChange);
    EventCount finished(Events::OnFinishRewardVideo);
    Results r;

    // Nothing below runs a frame, so the result, the spent ticket and both events must all happen
    // inside this call.
    w.sdk->ShowRewardAD("freediamond", r.Callback());

    EXPECT_EQ(r.got, std::vector<bool>{true});
    EXPECT_EQ(w.World().GetCurrency(CurrencyType::ADTicket), 0);
    EXPECT_EQ(currency.count, 1);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(w.PanelOpen("ADPanel"));
    EXPECT_EQ(w.TimeScale(), 1.0);
    // Paying with a ticket is not an advert click, so not even the click line is written.
    EXPECT_TRUE(w.Analytics().empty());

    Results next;
    // The only ticket is gone, so the same request now takes the advert path, and its result stays
    // open until the advert ends.
    w.sdk->ShowRewardAD("freediamond", next.Callback());
    EXPECT_TRUE(next.got.empty());
    EXPECT_NE(w.Network().ShownAdvert(), nullptr);
}

TEST(AdvertFlow, WatchedToTheEndPaysOnceAfterTheDelayAndTheCloseChangesNothing) {
    AdvertWorld w(Instant(1.0));
    ASSERT_TRUE(w.sdk->IsRewardADReady());
    EventCount finished(Events::OnFinishRewardVideo);
    Results r;

    w.sdk->ShowRewardAD("freediamond", r.Callback());
    EXPECT_TRUE(w.PanelOpen("ADPanel"));
    EXPECT_EQ(w.TimeScale(), 0.0);
    ASSERT_NE(w.Network().ShownAdvert(), nullptr);

    // The countdown runs on real time while the game is paused.
    EXPECT_EQ(w.Network().ShownAdvert()->NumTxt()->GetText(), "1");
    w.app.RunSeconds(0.5);
    EXPECT_TRUE(r.got.empty());
    EXPECT_EQ(w.Network().ShownAdvert()->HintTxt()->GetText(), HouseAdvert::kHintWatching);
    EXPECT_EQ(w.TimeScale(), 0.0);
    // The reward closes the waiting panel and restarts game time first; the caller hears of it
    // only afterwards. The advert itself stays on screen until the player closes it.
    ASSERT_TRUE(w.app.RunUntil([&] { return !w.PanelOpen("ADPanel"); }, 120));
    EXPECT_EQ(w.TimeScale(), 1.0);
    EXPECT_TRUE(r.got.empty()) << "the result waits 0.2 s of real time";
    // Just longer than the 0.2 s delay, so a result that came much later would be missed and fail
    // the test.
    w.app.RunSeconds(0.25);
    EXPECT_EQ(r.got, std::vector<bool>{true});
    EXPECT_EQ(finished.count, 1);

    // The player closes the advert after its reward.
    ASSERT_NE(w.Network().ShownAdvert(), nullptr);
    EXPECT_EQ(w.Network().ShownAdvert()->NumTxt()->GetText(), "0");
    EXPECT_EQ(w.Network().ShownAdvert()->HintTxt()->GetText(), HouseAdvert::kHintRewarded);
    w.Network().ShownAdvert()->CloseBtn()->Press();
    // Longer than the result delay, so a second callback caused by the close would have arrived by
    // the time the counts are compared.
    w.app.RunSeconds(0.5);
    EXPECT_EQ(r.got, std::vector<bool>{true});
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(w.Network().ShownAdvert(), nullptr);
    EXPECT_EQ(w.TimeScale(), 1.0);
    // The close after the reward adds no failure line: one request ends in either a success or a
    // failure.
    EXPECT_EQ(w.Analytics(), (std::vector<AnalyticsLine>{kClick, kSuccess}));
    // The next advert is loaded.
    EXPECT_TRUE(w.app.RunUntil([&] { return w.sdk->IsRewardADReady(); }, 10));
}

TEST(AdvertFlow, ClosedBeforeTheRewardReportsFalse) {
    AdvertWorld w(Instant(15.0));
    EventCount finished(Events::OnFinishRewardVideo);
    Results r;
    w.sdk->ShowRewardAD("freediamond", r.Callback());
    // Two of the fifteen seconds have passed, so the close comes 13 s before the reward is due.
    w.app.RunSeconds(2.0);
    ASSERT_NE(w.Network().ShownAdvert(), nullptr);

    w.Network().ShownAdvert()->CloseBtn()->Press();
    w.app.RunSeconds(0.5);

    EXPECT_EQ(r.got, std::vector<bool>{false});
    EXPECT_EQ(finished.count, 0);
    EXPECT_FALSE(w.PanelOpen("ADPanel"));
    EXPECT_EQ(w.TimeScale(), 1.0);
    EXPECT_EQ(w.Analytics(), (std::vector<AnalyticsLine>{kClick, kNoReward}));
}

// No advert to show: no fill, or a network that never started (no application id).
TEST(AdvertFlow, NotReadyCallsBackFalseOnceAndLeavesTheGameRunning) {
    struct Case {
        const char* name;
        double fill;
        std::string appId;
    };
    // Each row breaks one condition and keeps the other good. The second has fill 1.0, which shows
    // that a perfect fill is of no use when the network has not started.
    for (const Case& c : {Case{"no fill", 0.0, "dev-app-000001"}, Case{"no application id", 1.0, ""}}) {
        SCOPED_TRACE(c.name);
        AdvertWorld w(Instant(1.0, c.fill), c.appId);
        // Twice the 0.5 s retry delay, so the advert is not merely late when readiness is checked.
        w.app.RunSeconds(1.0);
        ASSERT_FALSE(w.sdk->IsRewardADReady());
        Results r;

        w.sdk->ShowRewardAD("freediamond", r.Callback());
        w.app.RunSeconds(0.5);

        // Comparing the whole vector also proves the callback came once: a second false would make
        // it two entries long.
        EXPECT_EQ(r.got, std::vector<bool>{false});
        EXPECT_FALSE(w.PanelOpen("ADPanel"));
        EXPECT_EQ(w.TimeScale(), 1.0);
        EXPECT_EQ(w.Network().ShownAdvert(), nullptr);
        EXPECT_EQ(w.Analytics(), (std::vector<AnalyticsLine>{kClick, kNotReady}));
    }
}

TEST(AdvertFlow, DebugRunsShowTheAdvertWithoutTheWaitingPanel) {
    AdvertWorld w(Instant(0.0));
    // Set after the world is built, because its constructor turns the flag off.
    DataContral::Options().IsDebug = true;
    Results r;
    w.sdk->ShowRewardAD("freediamond", r.Callback());
    EXPECT_FALSE(w.PanelOpen("ADPanel"));
    EXPECT_NE(w.Network().ShownAdvert(), nullptr);
    w.app.RunSeconds(0.5);
    EXPECT_EQ(r.got, std::vector<bool>{true});
}

TEST(AdvertFlow, ASecondRequestWhileOneIsOpenIsRefusedAndTheFirstStillGetsItsResult) {
    AdvertWorld w(Instant(1.0));
    Results first, second;
    w.sdk->ShowRewardAD("freediamond", first.Callback());
    w.sdk->ShowRewardAD("double", second.Callback());
    // Checked before any frame runs: the refusal is given inside the call, unlike the result of an
    // advert that was shown.
    EXPECT_EQ(second.got, std::vector<bool>{false});
    // The refused request leaves the open one alone: its waiting panel stays, no events of its own.
    EXPECT_TRUE(w.PanelOpen("ADPanel"));
    EXPECT_EQ(w.Analytics(), std::vector<AnalyticsLine>{kClick});

    // The first advert needs 1.0 s plus the 0.2 s delay, 1.2 s in all. The second result is
    // compared again to catch a late extra callback.
    w.app.RunSeconds(1.5);
    EXPECT_EQ(first.got, std::vector<bool>{true});
    EXPECT_EQ(second.got, std::vector<bool>{false});
}

TEST(AdvertFlow, FailedLoadsRaiseTheStateEventAndTheNetworkKeepsTrying) {
    AdvertWorld w(Instant(1.0, 0.0));
    EventCount state(Events::OnRewardADStateChange);
    w.app.RunSeconds(1.6); // a failed load every RetryDelay (0.5 s)
    // Failures half a second apart fit three times into 1.6 s, for example at 0.5, 1.0 and 1.5.
    // The bound is a minimum because the phase of the first retry depends on the frames the world
    // has already run.
    EXPECT_GE(state.count, 3);
    EXPECT_FALSE(w.sdk->IsRewardADReady());
}

TEST(AdvertFlow, AnalyticsLinesAreOneJsonObjectPerEvent) {
    AdvertWorld w(Instant());
    w.sdk->SendEvent("load", {});
    // Numbers reach the file as text, 12 as "12" and 2.5 as "2.5" without padding zeros.
    // Analytics() reads each parameter as a string, so a bare JSON number would throw there.
    w.sdk->SendEvent("levelstart", std::map<std::string, int>{{"number", 12}});
    w.sdk->SendEvent("share", std::map<std::string, double>{{"number", 2.5}});
    EXPECT_EQ(w.Analytics(),
              (std::vector<AnalyticsLine>{
                  {"load", {}}, {"levelstart", {{"number", "12"}}}, {"share", {{"number", "2.5"}}}}));
}

} // namespace
} // namespace seatwise::testing
