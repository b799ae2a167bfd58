// The story screens on the real game: the home tile (locked with a word of
// why, or open), a chapter unlocked by adverts or tickets, its levels played
// from its screen and their results going back to it, and the chapter reward
// granted once, whole, even when the screen closes during its show.
#include "StoryHarness.h"

#include "GameConfigurations.pb.h"

#include "game/model/PlotLevelModel.h"
#include "game/model/WorldInfo.h"
#include "game/puzzle/GamePanel.h"

namespace seatwise::story {
namespace {

// Both lists sit at the same path inside their own panel, so a path only means something together
// with the panel name given to Row.
constexpr const char* kChapters = "Root/Scroll View/Viewport/Content";
constexpr const char* kLevels = "Root/Scroll View/Viewport/Content";

// Looks the row up afresh on each call, so the result stays right after the panel rebuilds its
// list. A missing row or child gives null, which ShownAt and Clickable read as false and TextAt as
// "<no text>".
engine::GameObject* ChapterRow(int index, const char* child) {
    engine::GameObject* row = MetaSession::Row("PlotPanel", kChapters, index);
    return row ? row->Find(child) : nullptr;
}
// The index counts visible rows from zero, so LevelRow(1, ...) is the row labelled "#2".
engine::GameObject* LevelRow(int index, const char* child) {
    engine::GameObject* row = MetaSession::Row("PlotEnterPanel", kLevels, index);
    return row ? row->Find(child) : nullptr;
}

// Home at level 11, the story tile, then chapter `index`'s enter button.
void OpenChapter(MetaSession& s, int index) {
    // Needs the home screen with the story already open, since this tile is the unlocked one;
    // tests call HomeAt(11) first.
    s.TapAndSettle("MainPanel", "Root/Middle/Special");
    ASSERT_TRUE(Harness::IsOpen("PlotPanel"));
    s.TapObject(ChapterRow(index, "Enter"), "the chapter's enter button");
    // TapObject does not wait, unlike TapAndSettle, so the pop-up gets the same 0.7 seconds here.
    s.H().RunSeconds(0.7);
    ASSERT_TRUE(Harness::IsOpen("PlotEnterPanel"));
}

// Presses the unlock button once and waits for the chapter's count to rise by exactly one. The
// count is read before the tap, so the helper works from any starting value and for a ticket as
// well as an advert.
void WatchUnlockAdvert(MetaSession& s, PlotModel& chapter) {
    const int before = chapter.FinishADNum();
    s.Tap("PlotEnterPanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([&] { return chapter.FinishADNum() == before + 1; }, 240))
        << "the advert paid";
    s.H().Run(2);
}

TEST(StoryScreens, TheStoryTileOpensTheChaptersLockedUntilLevelTenIsWon) {
    struct Case {
        int level;
        bool locked;
    };
    // The two cases lie on either side of the gate: at level 9 level ten is still ahead, at 11 it
    // is won. Each case builds its own session, so nothing carries over from the locked run.
    for (const Case c : {Case{9, true}, Case{11, false}}) {
        SCOPED_TRACE("main level " + std::to_string(c.level));
        MetaSession s;
        s.HomeAt(c.level);
        EXPECT_EQ(LevelSession::Shown("MainPanel", "Root/Middle/SpecialLock"), c.locked);
        // Only one of the two tiles is shown at a time, and either of them opens the chapter list;
        // being locked changes what the rows offer, not whether the screen opens.
        s.TapAndSettle("MainPanel", c.locked ? "Root/Middle/SpecialLock" : "Root/Middle/Special");
        ASSERT_TRUE(Harness::IsOpen("PlotPanel"));
        // Feedback on the locked tile: a tip says what opens the story mode.
        EXPECT_EQ(Harness::IsOpen("TipPanel"), c.locked);
        if (c.locked) {
            EXPECT_EQ(LevelSession::TextOf("TipPanel", "Image/Show/Tip/Info"), MainPanel::kPlotLockedTip);
        }
        // The row count must match before the loop, because the loop pairs row i with chapter i by
        // position alone.
        const int chapters = static_cast<int>(LevelSession::World().Plots.size());
        ASSERT_EQ(MetaSession::RowCount("PlotPanel", kChapters), chapters);
        for (int i = 0; i < chapters; ++i) {
            SCOPED_TRACE("chapter " + std::to_string(i + 1));
            const PlotModel& chapter = MetaSession::Chapter(i);
            EXPECT_EQ(MetaSession::ShownAt(ChapterRow(i, "Lock")), c.locked);
            EXPECT_EQ(MetaSession::TextAt(ChapterRow(i, "Name")), chapter.Title());
            EXPECT_EQ(MetaSession::TextAt(ChapterRow(i, "Info")),
                      "0/" + std::to_string(chapter.Levels.size()));
            EXPECT_EQ(MetaSession::TextAt(ChapterRow(i, "Reward/RewardList/Prop_Seat/Num")),
                      "X" + std::to_string(chapter.Data->prop_seat()));
            EXPECT_FALSE(MetaSession::Clickable(ChapterRow(i, "Reward"))) << "nothing finished yet";
            EXPECT_FALSE(MetaSession::ShownAt(ChapterRow(i, "Reward/Tip")));
        }
    }
}

TEST(StoryScreens, AChapterUnlockedByAnAdvertPlaysItsLevelsInOrderAndComesBackToItsScreen) {
    MetaSession s;
    s.HomeAt(11);
    PlotModel& chapter = MetaSession::Chapter(0);
    // The rest of the test leans on this: the button text reads 0/1 and a single advert is
    // expected to open the chapter.
    ASSERT_EQ(chapter.NeedADNum(), 1);
    OpenChapter(s, 0);
    EXPECT_EQ(MetaSession::RowCount("PlotEnterPanel", kLevels), static_cast<int>(chapter.Levels.size()));
    EXPECT_EQ(MetaSession::TextAt(LevelRow(1, "ID")), "#2");
    EXPECT_EQ(MetaSession::TextAt(LevelRow(1, "Info")), chapter.Levels[1]->Name());
    // Locked: every row shows the lock, the advert button counts toward the unlock.
    EXPECT_TRUE(MetaSession::ShownAt(LevelRow(0, "Lock")));
    EXPECT_FALSE(MetaSession::ShownAt(LevelRow(0, "Start")));
    EXPECT_EQ(LevelSession::TextOf("PlotEnterPanel", "Root/ADButton/Text (TMP)"), "解锁剧情 0/1");

    // Takes the count from 0 to 1, which meets NeedADNum, so the rows are expected to switch from
    // locked to playable without reopening the screen.
    WatchUnlockAdvert(s, chapter);
    EXPECT_FALSE(LevelSession::Shown("PlotEnterPanel", "Root/ADButton")) << "the last advert needed hides it";
    EXPECT_TRUE(MetaSession::ShownAt(LevelRow(0, "Start")));
    EXPECT_FALSE(MetaSession::ShownAt(LevelRow(0, "Lock")));
    EXPECT_TRUE(MetaSession::ShownAt(LevelRow(1, "Tip"))) << "the second level waits for the first";
    EXPECT_EQ(s.H().AnalyticsCount("adsuccess"), 1);

    s.TapObject(LevelRow(0, "Start"), "start of the chapter's first level");
    ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::InLevel(); }, 240));
    // Compares addresses, so the level being played has to be the chapter's own object and not
    // merely one with the same content.
    EXPECT_EQ(DataContral::CurrentLevelModel(), chapter.Levels[0].get());
    EXPECT_EQ(LevelSession::Panel().LevelTmp()->GetText(), "剧情模式-" + chapter.Title());
    EXPECT_FALSE(Harness::IsOpen("PlotPanel"));
    EXPECT_FALSE(Harness::IsOpen("PlotEnterPanel"));
    // Kept from before the win, to show that winning a story level does not move the main line
    // forward.
    const int mainLevel = DataContral::CurrentLevel();

    s.WinLevel();
    // FinishIndex is the number of levels finished and so also the zero-based index of the next
    // one: after one win it is 1, which is the "#2" row.
    EXPECT_EQ(chapter.FinishIndex(), 1);
    EXPECT_TRUE(s.LevelEnds().empty()) << "a story level sends no levelend";
    EXPECT_EQ(DataContral::CurrentLevel(), mainLevel) << "the main line stays";
    s.H().RunSeconds(1.1);
    EXPECT_FALSE(LevelSession::Shown("FinishPanel", "Root/Plot"))
        << "no way-to-the-story bar on a story level";

    // "Next" goes on in the chapter.
    s.Tap("FinishPanel", "Root/Next");
    // InLevel alone does not say which level is seated; the model pointer ties the wait to the
    // chapter's second level.
    ASSERT_TRUE(s.H().RunUntil(
        [&] {
            return LevelSession::InLevel() && DataContral::CurrentLevelModel() == chapter.Levels[1].get();
        },
        240));
    s.H().RunSeconds(0.6);

    // The plain reward leads back to the chapter's screen, one level further.
    const float diamonds = LevelSession::Currency(CurrencyType::Diamond);
    s.WinLevel();
    EXPECT_EQ(chapter.FinishIndex(), 2);
    s.H().RunSeconds(1.1);
    // The plain reward button may not be on show at first; tapping the double option's background
    // brings it up so that it can be tapped next.
    if (!LevelSession::Shown("FinishPanel", "Root/Get")) s.Tap("FinishPanel", "Root/Double/Background");
    s.Tap("FinishPanel", "Root/Get");
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("PlotEnterPanel"); }, 240));
    s.H().RunSeconds(0.7);
    // The whole list is compared, so this also proves that the finish panel is gone and that the
    // chapter list lies under the chapter's screen.
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "PlotPanel", "PlotEnterPanel"}));
    EXPECT_EQ(s.ActiveScene(), "ReadyScene");
    // The balance was read after the first level, so the 20 comes from the second win alone.
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), diamonds + 20);
    EXPECT_TRUE(MetaSession::ShownAt(LevelRow(0, "Finish")));
    EXPECT_TRUE(MetaSession::ShownAt(LevelRow(1, "Finish")));
    EXPECT_TRUE(MetaSession::ShownAt(LevelRow(2, "Start")));
    EXPECT_EQ(LevelSession::World().levelType, LevelType::Main)
        << "the start button plays the main line again";
}

TEST(StoryScreens, ReplayingAFinishedLevelLeavesTheChapterAsItWas) {
    MetaSession s;
    s.HomeAt(11);
    PlotModel& chapter = MetaSession::Chapter(0);
    const int levels = static_cast<int>(chapter.Levels.size());
    // Counter keys number chapters from one while Chapter and ChapterRow count from zero, so
    // suffix 1 belongs to Chapter(0). Both counters are set before the screens open, so the rows
    // are built from them.
    MetaSession::SetCounter("PlotFinishADNum1", 1);
    MetaSession::SetCounter("PlotFinishIndex1", levels);
    OpenChapter(s, 0);
    for (int i = 0; i < levels; ++i)
        EXPECT_FALSE(MetaSession::ShownAt(LevelRow(i, "Start"))) << i;
    s.TapObject(LevelRow(levels - 1, "Finish/ReStart"), "replay of the last level");
    ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::InLevel(); }, 240));
    s.WinLevel();
    // Winning a finished level again must not push the count past the number of levels.
    EXPECT_EQ(chapter.FinishIndex(), levels);
    s.H().RunSeconds(1.1);
    // After the chapter's last level "next" is the way back to the chapter.
    s.Tap("FinishPanel", "Root/Next");
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("PlotEnterPanel"); }, 240));
    s.H().RunSeconds(0.7);
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "PlotPanel", "PlotEnterPanel"}));
    EXPECT_EQ(MetaSession::TextAt(ChapterRow(0, "Info")),
              std::to_string(levels) + "/" + std::to_string(levels));
}

TEST(StoryScreens, TheChapterRewardIsGrantedOnceAndWholeEvenWhenTheScreenClosesAtOnce) {
    MetaSession s;
    s.HomeAt(11);
    PlotModel& chapter = MetaSession::Chapter(1);
    const int levels = static_cast<int>(chapter.Levels.size());
    // Only the finish counter is set, not the advert one: the reward depends on the finished
    // levels. Suffix 2 belongs to Chapter(1).
    MetaSession::SetCounter("PlotFinishIndex2", levels);
    s.TapAndSettle("MainPanel", "Root/Middle/Special");
    ASSERT_TRUE(MetaSession::Clickable(ChapterRow(1, "Reward")));
    EXPECT_TRUE(MetaSession::ShownAt(ChapterRow(1, "Reward/Tip")));
    // The first chapter has nothing finished, so its reward must stay closed while the second
    // one's is open.
    EXPECT_FALSE(MetaSession::Clickable(ChapterRow(0, "Reward")));

    // kinds, amounts and before run in parallel and share an index, so their order must match.
    const CurrencyType kinds[] = {CurrencyType::ADTicket, CurrencyType::Prop_Seat,
                                  CurrencyType::Prop_Condition};
    const int amounts[] = {chapter.Data->adticket(), chapter.Data->prop_seat(),
                           chapter.Data->prop_condition()};
    float before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = LevelSession::Currency(kinds[i]);

    // The balances are checked with no wait after the tap, so the grant has to happen on the tap
    // itself and not at the end of the show.
    s.TapObject(ChapterRow(1, "Reward"), "the chapter reward");
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(LevelSession::Currency(kinds[i]), before[i] + amounts[i]) << i;
    EXPECT_TRUE(chapter.HasGetReward());
    EXPECT_FALSE(MetaSession::ShownAt(ChapterRow(1, "Reward"))) << "taken: the button goes";
    // Already in the save while the tips still rise.
    auto stored = DataContral::Load<PlayerInfo>();
    // Read from a freshly loaded save, not from the live player, so closing the game now would
    // lose neither the taken mark nor the amounts.
    EXPECT_TRUE(stored->RewardState["PlotReward2"]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stored->WorldInfos.at(0)->Currency.at(static_cast<std::size_t>(kinds[i])),
                  static_cast<int>(before[i]) + amounts[i]);

    // Closes the screen during the show, then waits long enough for a late second grant to turn up
    // in the balances.
    s.Tap("PlotPanel", "Root/Close");
    s.H().RunSeconds(1.5);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(LevelSession::Currency(kinds[i]), before[i] + amounts[i]) << i;
    s.TapAndSettle("MainPanel", "Root/Middle/Special");
    EXPECT_FALSE(MetaSession::ShownAt(ChapterRow(1, "Reward"))) << "the reward is offered once";
}

TEST(StoryScreens, TicketsAndAdvertsBothCountTowardAChapterAndTheButtonStaysUsable) {
    MetaSession s;
    s.HomeAt(11);
    PlotModel& chapter = MetaSession::Chapter(1);
    // Two payments are needed, so one ticket and one advert together are exactly enough.
    ASSERT_EQ(chapter.NeedADNum(), 2);
    // Given before the chapter opens, so that the button shows its ticket form.
    LevelSession::SetCurrency(CurrencyType::ADTicket, 1);
    OpenChapter(s, 1);
    EXPECT_TRUE(LevelSession::Shown("PlotEnterPanel", "Root/ADButton/ADTicket"));

    WatchUnlockAdvert(s, chapter); // the ticket pays at once
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::ADTicket), 0);
    EXPECT_EQ(LevelSession::TextOf("PlotEnterPanel", "Root/ADButton/Text (TMP)"), "解锁剧情 1/2");
    EXPECT_TRUE(MetaSession::Clickable(Harness::PanelChild("PlotEnterPanel", "Root/ADButton")))
        << "after a ticket the button is usable again at once";
    EXPECT_TRUE(LevelSession::Shown("PlotEnterPanel", "Root/ADButton/Active"));
    EXPECT_FALSE(chapter.IsUnlock());

    // The single ticket is spent, so the same button now plays an advert and takes the count from
    // 1 to 2.
    WatchUnlockAdvert(s, chapter); // then an advert
    EXPECT_TRUE(chapter.IsUnlock());
    EXPECT_FALSE(LevelSession::Shown("PlotEnterPanel", "Root/ADButton"));
    EXPECT_TRUE(MetaSession::ShownAt(LevelRow(0, "Start")));
}

TEST(StoryScreens, WithoutAnAdvertOrEnergyNothingChanges) {
    {
        SCOPED_TRACE("no advert to watch");
        // With 0.0 the session has no advert to offer, which leaves the button greyed out.
        MetaSession s(0.0);
        s.HomeAt(11);
        OpenChapter(s, 0);
        engine::GameObject* advert = Harness::PanelChild("PlotEnterPanel", "Root/ADButton");
        EXPECT_FALSE(MetaSession::Clickable(advert));
        EXPECT_TRUE(LevelSession::Shown("PlotEnterPanel", "Root/ADButton/UnActive"));
        // Pressed although it is not clickable; the second that follows gives a wrongly counted
        // advert time to show.
        s.H().Tap(*advert);
        s.H().RunSeconds(1);
        EXPECT_EQ(MetaSession::Chapter(0).FinishADNum(), 0);
    }
    {
        SCOPED_TRACE("no energy");
        MetaSession s;
        // The second argument is the energy, which HomeAt stores as the Coin currency.
        s.HomeAt(11, 0);
        // The chapter is unlocked beforehand, so the start button is shown and the lack of energy
        // is all that can stop the level.
        MetaSession::SetCounter("PlotFinishADNum1", 1);
        OpenChapter(s, 0);
        s.TapObject(LevelRow(0, "Start"), "start without energy");
        s.H().RunSeconds(0.7);
        // The no-energy panel opens on top and the story screens stay beneath it, so the player
        // loses no place.
        EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "PlotPanel", "PlotEnterPanel", "NoHPPanel"}));
        EXPECT_EQ(s.ActiveScene(), "ReadyScene");
    }
}

} // namespace
} // namespace seatwise::story
