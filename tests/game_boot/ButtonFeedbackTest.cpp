// The press feedback through the real game: every tap on a button of a panel
// plays "button click" exactly once and presses the button in; a tap beside
// the buttons (a pop-up's background) plays nothing.
#include "BootHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"

#include <algorithm>

namespace seatwise::boot {
namespace {

int Clicks() {
    auto* audio = engine::AudioSystem::Current();
    auto* silent = audio ? dynamic_cast<engine::SilentBackend*>(&audio->Backend()) : nullptr;
    EXPECT_TRUE(silent) << "the harness plays through the silent backend";
    return silent ? silent->PlayCount("Music/button click") : -1;
}

TEST(ButtonFeedback, EveryTapOnAButtonPlaysTheClickOnceAndPressesItIn) {
    TempDir dir;
    Harness h(dir.Path());
    h.Start();
    ASSERT_TRUE(h.RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }, 30));
    DataContral::playerData()->ShowNewTutorial = false;
    TookTodaysSignIn();
    EXPECT_EQ(Clicks(), 0);

    h.Tap(*Harness::PanelChild("PrivacyPanel", "Root/Yes"));
    EXPECT_EQ(Clicks(), 1) << "the consent button";
    ASSERT_TRUE(h.RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 200));

    engine::GameObject* setting = Harness::PanelChild("MainPanel", "Root/Top/Setting");
    ASSERT_TRUE(setting);
    auto& inject = h.GetGame().Input().Injector();
    inject.Press(ScreenPoint(*setting));
    float smallest = 1.0f; // the press-in is over in a few frames, while the finger is still down
    for (int frame = 0; frame < 12; ++frame) {
        h.Run(1);
        smallest = std::min(smallest, setting->GetTransform().LocalScale().x);
    }
    inject.Release();
    h.Run(2);
    EXPECT_EQ(Clicks(), 2) << "the home screen's settings button";
    EXPECT_LT(smallest, 0.9f) << "pressed in";
    h.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(setting->GetTransform().LocalScale().x, 1.0f) << "and back";
    ASSERT_TRUE(Harness::IsOpen("SettingPanel"));
    h.RunSeconds(0.6);

    h.Tap(*Harness::PanelChild("SettingPanel", "Root/Music/MusicBtn"));
    EXPECT_EQ(Clicks(), 3) << "a row of the settings";
    h.Tap(*Harness::PanelChild("SettingPanel", "Root/Close"));
    EXPECT_EQ(Clicks(), 4) << "the close button";
    EXPECT_FALSE(Harness::IsOpen("SettingPanel"));

    h.Tap(*setting);
    h.RunSeconds(0.6);
    ASSERT_TRUE(Harness::IsOpen("SettingPanel"));
    const int before = Clicks();
    h.GetGame().Input().Injector().Tap({20, 20}); // the dimmed background
    h.Run(h.GetGame().Input().Injector().FramesQueued() + 1);
    EXPECT_FALSE(Harness::IsOpen("SettingPanel")) << "a tap on the background closes the pop-up";
    EXPECT_EQ(Clicks(), before) << "without a click";
}

} // namespace
} // namespace seatwise::boot
