// The developer screens on the real game: the settings' hidden reset asks
// first and works only with the debug setting on; the version line's five taps
// open the developer panel (debug only); its shortcuts; the audio screen's
// decibel slider on the mixer group its clips play through; the level intro.
#include "../game_story/StoryHarness.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/widgets/Slider.h"
#include "game/model/PlayerModel.h"
#include "game/screens/SettingPanel.h"
#include "game/screens/debug/AudioSettingPanel.h"
#include "game/screens/debug/DebugBtn.h"
#include "game/screens/debug/InfoPanel.h"

namespace seatwise::story {
namespace {

// A failed ASSERT returns from this helper only, and the calling test carries on with its next
// line.
void OpenSettings(MetaSession& s) {
    s.TapAndSettle("MainPanel", "Root/Top/Setting");
    ASSERT_TRUE(Harness::IsOpen("SettingPanel"));
}
void TapTimes(MetaSession& s, const std::string& panel, const char* path, int times) {
    for (int i = 0; i < times; ++i) {
        s.Tap(panel, path);
        // Two frames between taps let each one be handled as a press of its own.
        s.H().Run(2);
    }
}

// The reset wipes progress: with the debug setting off five taps do nothing; with it on they ask,
// "No" keeps everything and "Yes" resets.
TEST(DeveloperScreens, TheHiddenResetIsInertWithDebugOffAndAsksFirstWithDebugOn) {
    struct Case {
        bool debug;
        const char* answer; // the confirmation's button, or null when none may open
        bool reset;
    };
    // A null answer means that no dialog may open. The "No" row shows that the taps alone change
    // nothing, and only "Yes" may replace the records.
    for (const Case c :
         {Case{false, nullptr, false}, Case{true, "Root/No", false}, Case{true, "Root/Yes", true}}) {
        SCOPED_TRACE(std::string("debug ") + (c.debug ? "on" : "off") + ", " + (c.answer ? c.answer : "-"));
        MetaSession s;
        s.HomeAt(5);
        DataContral::Options().IsDebug = c.debug;
        DataContral::SaveData();
        // This keeps a pointer to the record, not a copy of its fields. The comparison below
        // therefore asks whether a new record has taken its place, and a changed field would not
        // count.
        const auto before = DataContral::playerData();
        OpenSettings(s);
        TapTimes(s, "SettingPanel", "Root/Debug1", SettingPanel::kResetTaps);
        // Gives the confirmation time to finish opening before one of its buttons is tapped.
        s.H().RunSeconds(0.7);
        EXPECT_EQ(Harness::IsOpen("ConfirmPanel"), c.answer != nullptr);
        if (c.answer) s.TapAndSettle("ConfirmPanel", c.answer);
        EXPECT_FALSE(Harness::IsOpen("ConfirmPanel"));
        EXPECT_EQ(DataContral::playerData() != before, c.reset) << "a reset writes fresh records";
        EXPECT_EQ(Harness::IsOpen("TipPanel"), c.reset);
    }
}

TEST(DeveloperScreens, FiveTapsOnTheVersionOpenTheDeveloperPanelOnlyInDebug) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug on" : "debug off");
        MetaSession s;
        s.HomeAt(3);
        DataContral::Options().IsDebug = debug;
        OpenSettings(s);
        TapTimes(s, "SettingPanel", "Root/LV", 4);
        EXPECT_FALSE(Harness::IsOpen("DebugPanel")) << "four taps are not enough";
        // The count carries over from the call above: 4 + 1 makes the five taps, all within one
        // opening of the settings.
        TapTimes(s, "SettingPanel", "Root/LV", 1);
        s.H().RunSeconds(0.5);
        EXPECT_EQ(Harness::IsOpen("DebugPanel"), debug);
        // The shortcuts below live on the developer panel, which is not open in the debug-off
        // pass.
        if (!debug) continue;
        // The balances are read before the taps, so the checks compare differences and do not
        // depend on what the player starts with.
        const float coin = LevelSession::Currency(CurrencyType::Coin);
        const float diamond = LevelSession::Currency(CurrencyType::Diamond);
        s.Tap("DebugPanel", "List/AddCoin");
        s.H().Run(2);
        s.Tap("DebugPanel", "List/AddDiamond");
        s.H().Run(2);
        EXPECT_EQ(LevelSession::Currency(CurrencyType::Coin), coin + 100000);
        EXPECT_EQ(LevelSession::Currency(CurrencyType::Diamond), diamond + 1000) << "diamonds, not energy";
        s.TapAndSettle("DebugPanel", "Close");
        EXPECT_FALSE(Harness::IsOpen("DebugPanel"));
    }
}

// A DebugBtn with GiftNum 1 fires on the first five taps only, and the count is kept.
TEST(DeveloperScreens, ADebugButtonGivesItsGiftAtMostGiftNumTimes) {
    MetaSession s;
    s.HomeAt(3);
    engine::GameObject* object = Harness::PanelChild("MainPanel", "Root/Top/Setting");
    ASSERT_TRUE(object);
    auto* button = object->AddComponent<DebugBtn>();
    button->Key = "TestGift";
    button->GiftNum = 1;
    button->IsReward = true;
    int fired = 0;
    button->DebugEvent.AddListener([&fired] { ++fired; });
    // At five clicks to a gift, fifteen clicks would give three; GiftNum 1 lets only the first
    // through. OnClick is called directly, so no tap reaches the settings button on the same
    // object.
    for (int i = 0; i < 15; ++i)
        button->OnClick();
    EXPECT_EQ(fired, 1);
    // The number of gifts given is kept in the player's custom info under the button's Key, so two
    // buttons with the same Key would share one limit.
    EXPECT_EQ(DataContral::Player()->GetCustomInfo("TestGift"), 1);
    button->IsReward = false;
    // One gift is already counted, and raising the limit to 5 leaves room for more. That way only
    // the missing IsReward can be what stops the event.
    button->GiftNum = 5;
    for (int i = 0; i < 5; ++i)
        button->OnClick();
    EXPECT_EQ(fired, 1) << "without IsReward nothing fires";
}

TEST(DeveloperScreens, TheAudioScreenListsTheClipsAndSetsTheTestGroupInDecibels) {
    MetaSession s;
    s.HomeAt(3);
    auto* panel = UIRoot::Inst()->Add<AudioSettingPanel>();
    ASSERT_TRUE(panel);
    s.H().RunSeconds(0.5);
    EXPECT_GT(MetaSession::RowCount("AudioSettingPanel", "Root/Scroll View/Viewport/Content"), 10);
    ASSERT_FALSE(panel->AudioClipList.empty());
    // The first clip is selected on opening, before any row is tapped.
    EXPECT_EQ(LevelSession::TextOf("AudioSettingPanel", "Root/Info/Name"), panel->AudioClipList.front());
    EXPECT_EQ(LevelSession::TextOf("AudioSettingPanel", "Root/Info/Mixer"), "Test");
    EXPECT_EQ(panel->Audio()->OutputGroup(), "Test");
    EXPECT_NEAR(panel->slider()->Value(), 0.8f, 1e-4) << "a group at full volume is 0 dB";

    engine::AudioMixerGroup* group = engine::AudioSystem::Current()->Mixer().FindGroup("Test");
    ASSERT_TRUE(group);
    struct Case {
        float slider;
        float gain;
        const char* shown;
    };
    // The slider maps to decibels as value * 100 - 80, so 0.6 gives -20 and 0.8 gives 0. The gain
    // is 10^(dB / 20), which makes -20 dB 0.1. The ends are special: -80 dB counts as silence, and
    // 20 dB would be a gain of 10 but the group stays at 1.0.
    for (const Case c : {Case{0.6f, 0.1f, "-20分贝"}, Case{0.0f, 0.0f, "-80分贝"}, Case{1.0f, 1.0f, "20分贝"},
                         Case{0.8f, 1.0f, "0分贝"}}) {
        SCOPED_TRACE(c.shown);
        // The volume and the label are read without running a frame, so the panel must react
        // inside SetValue.
        panel->slider()->SetValue(c.slider);
        EXPECT_NEAR(group->Volume(), c.gain, 1e-4);
        EXPECT_EQ(LevelSession::TextOf("AudioSettingPanel", "Root/Info/FB"), c.shown);
    }
    // Another clip picked from the list plays through the same group.
    engine::GameObject* second =
        MetaSession::Row("AudioSettingPanel", "Root/Scroll View/Viewport/Content", 1);
    // Rows stand in the order of AudioClipList, so row 1 is the clip at index 1.
    s.TapObject(second, "the second clip's row");
    s.H().Run(2);
    EXPECT_EQ(panel->CurrntMusicName, panel->AudioClipList.at(1));
    s.Tap("AudioSettingPanel", "Root/Info/Show");
    s.H().Run(1);
    EXPECT_TRUE(panel->Audio()->IsPlaying());
}

TEST(DeveloperScreens, TheLevelIntroShowsItsCloseAfterASecondAndOnlyCloses) {
    MetaSession s;
    s.HomeAt(4);
    UIRoot::Inst()->Add<InfoPanel>();
    // Two frames are far less than the second the close button waits, so it must still be hidden
    // here. The 1.1 s below takes the panel just past that point.
    s.H().Run(2);
    EXPECT_EQ(LevelSession::TextOf("InfoPanel", "Root/Title"), "关卡#4");
    EXPECT_FALSE(LevelSession::Shown("InfoPanel", "Root/Close"));
    s.H().RunSeconds(1.1);
    ASSERT_TRUE(LevelSession::Shown("InfoPanel", "Root/Close"));
    s.TapAndSettle("InfoPanel", "Root/Close");
    EXPECT_FALSE(Harness::IsOpen("InfoPanel"));
    // Comparing the full list of open panels also catches one that the close might have opened by
    // mistake.
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"}) << "outside a level nothing is started";
}

} // namespace
} // namespace seatwise::story
