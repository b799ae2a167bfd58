/*
 * Checks how the game tells days and weeks apart from a stored start stamp, and how its timed
 * services turn frames into ticks, saves and offline time. The calendar cases build a model
 * directly over a record and a fixed clock, since the decision is made while the model is
 * constructed. The service cases start the whole model first, add the components to a test app and
 * then drive them by direct steps, by frames or by focus and quit notices. Results are read from
 * the model, the store and events of the static dispatcher, whose listeners point at locals or
 * fixture members.
 */
#include "ModelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "game/model/DateBinary.h"
#include "game/model/GameSupport.h"
#include "game/model/OfflineControl.h"

#include <nlohmann/json.hpp>

namespace seatwise::testing {
namespace {

class CalendarTest : public ModelFixture {
protected:
    // Builds the calendar model at `now` over a record last started at `last` (nullptr: never).
    std::unique_ptr<GameModel> StartAt(const char* last, const char* now, GameInfo& info) {
        // With no last start the record's stamp is left as it is, so a test can put its own value
        // there beforehand.
        if (last) {
            // A second clock makes the stamp, so it has the same encoding as a real one without
            // moving the fixture's clock.
            engine::Clock then;
            then.Fix(At(last));
            info.LastDayData = DateBinary::Now(then);
        }
        // The time must be fixed before the model is built, because its constructor compares the
        // stamp with now.
        clock.Fix(At(now));
        // The record belongs to the caller, hence the deleter that does nothing. It has to outlive
        // the returned model.
        return std::make_unique<GameModel>(std::shared_ptr<GameInfo>(&info, [](GameInfo*) {}), clock);
    }
};

TEST_F(CalendarTest, NewDayAndNewWeek) {
    struct Case {
        const char* last;
        const char* now;
        bool newDay, newWeek;
    };
    // The day of the year falls from 365 to 1 at new year and that must count as a new day, while
    // a fall within one year must not.
    const Case cases[] = {
        {nullptr, "2026-03-02T09:00:00", true, true},                 // first start ever
        {"2026-03-02T08:00:00", "2026-03-08T22:00:00", true, false},  // Monday → Sunday, same week
        {"2026-03-08T22:00:00", "2026-03-09T00:10:00", true, true},   // Sunday → next Monday
        {"2026-03-02T08:00:00", "2026-03-02T23:59:00", false, false}, // twice the same day
        {"2026-12-31T10:00:00", "2026-01-02T10:00:00", false, false}, // clock set back within the year
        {"2025-12-31T10:00:00", "2026-01-01T10:00:00", true, false},  // new year, same Monday week
        {"2026-03-04T10:00:00", "2026-03-03T10:00:00", false, false}, // clock set back a day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.last ? c.last : "never") + " → " + c.now);
        GameInfo info;
        // Starting from 5 keeps the three outcomes apart: 1 after a first start, 6 after a new
        // day, 5 otherwise.
        info.GameDays = 5;
        int newDayEvents = 0;
        // Subscribed before the model exists, since the event is raised during its construction.
        EvtDispatcher::AddListener(
            Events::OnNewDay, EvtListener::Callable(&newDayEvents, [&](const EvtArgs&) { ++newDayEvents; }));
        auto model = StartAt(c.last, c.now, info);
        // Drops the event's whole list. The callback refers to a counter of this pass and must not
        // stay behind for the next case.
        EvtDispatcher::RemoveListener(Events::OnNewDay);
        EXPECT_EQ(model->IsNewDay(), c.newDay);
        EXPECT_EQ(model->IsNewWeek(), c.newWeek);
        EXPECT_EQ(newDayEvents, c.newDay ? 1 : 0);
        EXPECT_EQ(info.GameDays, c.last == nullptr ? 1 : c.newDay ? 6 : 5);
        // The stamp moves to now in every case, even when the clock was set back and no day was
        // counted.
        EXPECT_EQ(*DateBinary::ToLocalMicros(info.LastDayData, clock), At(c.now).ToCivilMicros());
    }
}

TEST_F(CalendarTest, DateFormAndWeekStart) {
    const std::int64_t stored = DateBinary::Now(clock);
    EXPECT_LT(stored, 0); // bit 63 marks a local time
    EXPECT_EQ(*DateBinary::ToUtcMicros(stored), clock.NowUtcMicros());
    EXPECT_EQ(DateBinary::ToUtcMicros(0), std::nullopt);
    EXPECT_EQ(DateBinary::ToUtcMicros(0x3FFF'FFFF'FFFF'FFFF), std::nullopt); // beyond year 9999
    // The mask clears the top two bits, which hold the kind of time, and leaves the bare tick
    // count.
    EXPECT_EQ(DateBinary::FromUtcMicros(0) & 0x3FFF'FFFF'FFFF'FFFF, DateBinary::kTicksAt1970);

    // Weeks begin on Monday at midnight. Sunday the 8th goes back six days to the 2nd, and
    // Thursday 1 January goes back three, into the old year.
    EXPECT_EQ(GameModel::GetWeekStartDate(At("2026-03-08T22:00:00")).ToString(), "2026-03-02T00:00:00");
    EXPECT_EQ(GameModel::GetWeekStartDate(At("2026-03-02T09:00:00")).ToString(), "2026-03-02T00:00:00");
    EXPECT_EQ(GameModel::GetWeekStartDate(At("2026-01-01T09:00:00")).ToString(), "2025-12-29T00:00:00");
    EXPECT_EQ(GameModel::DayOfYear(At("2024-12-31T00:00:00")), 366);
}

TEST_F(CalendarTest, CorruptStartStampCountsADayButKeepsTheWeek) {
    GameInfo info;
    info.GameDays = 3;
    // This stamp lies beyond the readable range. Unlike a record never started, it raises the
    // count from 3 to 4 instead of setting it to 1.
    info.LastDayData = 0x3FFF'FFFF'FFFF'FFFF;
    auto model = StartAt(nullptr, "2026-03-02T09:00:00", info);
    EXPECT_TRUE(model->IsNewDay());
    EXPECT_FALSE(model->IsNewWeek());
    EXPECT_EQ(info.GameDays, 4);
}

class SupportServiceTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // The model has to be running before the component is added, and the listener comes last
        // so that ticks counts from zero.
        Start();
        support = engine::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        ticks = 0;
        EvtDispatcher::AddListener(Events::OnTimeChange,
                                   EvtListener::Callable(&ticks, [this](const EvtArgs&) { ++ticks; }));
    }
    engine::TestApp app{1.0 / 60.0, At("2026-03-02T09:00:00")};
    GameSupport* support = nullptr;
    int ticks = 0;
};

TEST_F(SupportServiceTest, TickDropsTheSurplusOfItsFrame) {
    ASSERT_EQ(GameSupport::Inst(), support);
    // The tick comes in the third frame at 1.2 s and the extra 0.2 s is dropped, so the fifth
    // frame ends at 0.8 s. Were it carried over, that frame would reach 1.0 s.
    for (int i = 0; i < 5; ++i)
        support->Step(0.4, 0.4); // 2 s of frames
    EXPECT_EQ(ticks, 1);
    support->Step(0.4, 0.4);
    EXPECT_EQ(ticks, 2);
    for (int i = 0; i < 10; ++i)
        support->Step(0.0, 0.5); // time scale 0
    EXPECT_EQ(ticks, 2);
    // Six frames of 0.4 s and ten of 0.5 s give 2.4 + 5.0 = 7.4 s: this clock runs on while ticks
    // stand still.
    EXPECT_NEAR(GameSupport::globalUnscaledTime, 7.4f, 1e-4);
    for (int i = 0; i < 30; ++i)
        support->Step(0.0, 0.5);
    // From 7.4 s, 26 frames reach 20.4 s, where the clock goes back to 0, and the other four bring
    // it to 2.0 s.
    EXPECT_NEAR(GameSupport::globalUnscaledTime, 2.0f, 1e-4); // the shine clock restarted at 20.4 s
}

TEST_F(SupportServiceTest, AutosaveOnEvery61stTickAndOnFocusChange) {
    // Reads the saved text back, as the live player data would show a change before any save. The
    // values used are exact in binary, so float and double agree.
    auto storedMusic = [&] {
        return SaveJson::parse(*store->Load("PlayerInfo"))["MusicScale"].get<double>();
    };
    DataContral::playerData()->MusicScale = 0.5f;
    for (int i = 0; i < 60; ++i)
        support->Step(1.0, 1.0);
    EXPECT_DOUBLE_EQ(storedMusic(), 1.0);
    support->Step(1.0, 1.0);
    EXPECT_DOUBLE_EQ(storedMusic(), 0.5);

    DataContral::playerData()->MusicScale = 0.25f;
    // Losing focus and quitting each save at once, without waiting for the tick count.
    app.NotifyFocus(false);
    EXPECT_DOUBLE_EQ(storedMusic(), 0.25);
    DataContral::playerData()->MusicScale = 0.75f;
    app.NotifyQuit();
    EXPECT_DOUBLE_EQ(storedMusic(), 0.75);
}

TEST_F(SupportServiceTest, RunsInTheFrameLoopFromScaledTime) {
    // One frame more than a second's worth, so the tick does not hang on how sixty additions of
    // 1/60 round.
    app.RunFrames(61);
    EXPECT_EQ(ticks, 1);
    app.GetTime().SetTimeScale(0);
    app.RunFrames(120);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SupportServiceTest, FreeUpdateLanesRotate) {
    std::vector<int> ran;
    int owners[6];
    for (int i = 0; i < 6; ++i)
        support->AddListener_FreeUpdate(&owners[i], [&ran, i] { ran.push_back(i); });
    for (int i = 0; i < 5; ++i)
        support->Step(0.02, 0.02);
    // There are five lanes and each step runs one, so listeners 0 and 5 share the first lane and
    // run together.
    EXPECT_EQ(ran, (std::vector<int>{0, 5, 1, 2, 3, 4}));

    // A callback that removes a later one of its own lane stops it in the same pass.
    for (int i = 0; i < 6; ++i)
        support->RemoveListener_FreeUpdate(&owners[i]);
    ran.clear();
    int remover = 0, removed = 0, filler = 0;
    // Removing listeners does not restart the rotation. The seventh one added lands in the second
    // lane, the fillers take the next four, and the last joins the remover.
    support->AddListener_FreeUpdate(&remover, [&] {
        ran.push_back(1);
        support->RemoveListener_FreeUpdate(&removed);
    });
    for (int lane = 0; lane < 4; ++lane)
        support->AddListener_FreeUpdate(&filler, [&ran] { ran.push_back(0); });
    support->AddListener_FreeUpdate(&removed, [&ran] { ran.push_back(2); }); // same lane as the remover
    for (int i = 0; i < 2; ++i)
        support->Step(0.02, 0.02);
    // The first step runs the filler in the first lane, the second runs the remover, and its lane
    // mate is gone before its turn.
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
}

TEST_F(SupportServiceTest, OfflineTimeIsAnnouncedOnlyAfterAPreviousRun) {
    std::vector<float> announced;
    EvtDispatcher::AddListener(Events::OnOfflineBack,
                               EvtListener::Callable(&announced, [&](const EvtArgs& args) {
                                   // The cast needs the exact type: the event has to carry its
                                   // seconds as a float.
                                   announced.push_back(std::any_cast<float>(args.at(0)));
                               }));
    auto* offline = engine::GameObject::Create("OfflineControl")->AddComponent<OfflineControl>();
    ASSERT_EQ(OfflineControl::Inst(), offline);
    offline->Init();
    EXPECT_TRUE(announced.empty()); // first start: nothing to measure
    EXPECT_NE(DataContral::gameData()->OfflineTime, 0);

    // Ticks stamp the time; then the app goes to the background for 1000 s.
    clock.Advance(3);
    // This tick renews the stamp, so the time away is 1000 s and not 1003 s.
    Tick();
    clock.Advance(1000);
    app.NotifyFocus(true);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_NEAR(announced[0], 1000.0f, 0.01f);
}

} // namespace
} // namespace seatwise::testing
