// The settings pop-up on the booted game: opened from the home panel and from
// a level by their settings buttons, its switches tapped through the real
// input path, the five-tap reset, and leaving a level through the leave dialog.
#include "../game_level_panel/LevelPanelHarness.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioControl.h"
#include "game/model/PlayerInfo.h"
#include "game/screens/MainPanel.h"
#include "game/screens/SettingPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace seatwise::settings {
namespace {

using boot::Harness;
using boot::Names;
using level_panel::LevelSession;

constexpr const char* kPanel = "SettingPanel";

// A failed ASSERT returns from this helper alone, and the calling test carries on. The wait lets
// the opening animation finish before the next tap.
void OpenFromHome(LevelSession& s) {
    s.Tap("MainPanel", "Root/Top/Setting");
    ASSERT_TRUE(Harness::IsOpen(kPanel)) << ::testing::PrintToString(Harness::Panels());
    s.H().RunSeconds(0.7); // the pop-up's punch
}

// Needs a started level, since the button tapped here belongs to GamePanel.
void OpenFromLevel(LevelSession& s) {
    s.Tap("GamePanel", "Root/Top/Setting");
    ASSERT_TRUE(Harness::IsOpen(kPanel)) << ::testing::PrintToString(Harness::Panels());
    s.H().RunSeconds(0.7);
}

// Where a switch's knob is, and how visible its "On" face is.
struct Knob {
    // The knob's local x is expected at plus or minus SettingPanel::kKnobX. An alpha of -1 means
    // that the face or its image was not found, a value that neither switch state has.
    float x;
    float onAlpha;
    float offAlpha;
};
Knob KnobOf(const std::string& toggle) {
    const std::string icon = toggle + "/Icon";
    engine::GameObject* knob = Harness::PanelChild(kPanel, icon.c_str());
    EXPECT_TRUE(knob) << icon;
    // EXPECT above does not stop the function, so a missing knob returns values that also fail
    // ExpectKnob, and nothing is dereferenced.
    if (!knob) return {0, -1, -1};
    auto alpha = [knob](const char* face) {
        engine::GameObject* f = knob->Find(face);
        return f && f->GetComponent<engine::Image>() ? f->GetComponent<engine::Image>()->Alpha() : -1.0f;
    };
    return {knob->GetTransform().LocalPosition().x, alpha("On"), alpha("Off")};
}

// The knob's place and faces, the track's colour (its green "Track" shown only when on) and the
// row's icon (its "_Off" drawing when off).
void ExpectKnob(const std::string& toggle, bool on) {
    const Knob k = KnobOf(toggle);
    EXPECT_FLOAT_EQ(k.x, on ? SettingPanel::kKnobX : -SettingPanel::kKnobX) << toggle;
    EXPECT_FLOAT_EQ(k.onAlpha, on ? 1.0f : 0.0f) << toggle;
    EXPECT_FLOAT_EQ(k.offAlpha, on ? 0.0f : 1.0f) << toggle;
    const std::string track = toggle + "/Track";
    engine::GameObject* trackObject = Harness::PanelChild(kPanel, track.c_str());
    ASSERT_TRUE(trackObject && trackObject->GetComponent<engine::Image>()) << track;
    EXPECT_FLOAT_EQ(trackObject->GetComponent<engine::Image>()->Alpha(), on ? 1.0f : 0.0f) << track;
    const std::string mark = toggle.substr(0, toggle.rfind('/')) + "/Mark";
    engine::GameObject* markObject = Harness::PanelChild(kPanel, mark.c_str());
    ASSERT_TRUE(markObject && markObject->GetComponent<engine::Image>()) << mark;
    const std::string sprite = markObject->GetComponent<engine::Image>()->Sprite();
    EXPECT_EQ(sprite.ends_with("_Off"), !on) << mark << " shows " << sprite;
}

PlayerInfo& Player() {
    return *DataContral::playerData();
}

struct SwitchCase {
    const char* toggle;
    const char* field; // in the saved player record
    float before;      // what the player had saved: a stray 0.5 of a volume reads as off
    std::function<void(PlayerInfo&, float)> store;
    std::function<float()> saved;
    std::function<float()> applied; // what the game plays with
};

const SwitchCase kSwitches[] = {
    {"Root/Music/MusicBtn", "MusicScale", 0.5f, [](PlayerInfo& p, float v) { p.MusicScale = v; },
     [] { return Player().MusicScale; }, [] { return AudioControl::Inst()->Music()->Volume(); }},
    {"Root/SFX/SFXBtn", "SFXScale", 0.5f, [](PlayerInfo& p, float v) { p.SFXScale = v; },
     [] { return Player().SFXScale; }, [] { return AudioControl::Inst()->SFXScale; }},
    {"Root/Vibrationt/VibrationtBtn", "HasVibrations", 0.0f,
     [](PlayerInfo& p, float v) { p.HasVibrations = v != 0; },
     [] { return Player().HasVibrations ? 1.0f : 0.0f; },
     [] { return Player().HasVibrations ? 1.0f : 0.0f; }},
};

TEST(SettingPanel, EachSwitchFlipsItsSavedSettingAndTheSoundFollows) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.toggle);
        // Every switch gets a new session, so the taps of one case do not set the starting point
        // of the next.
        LevelSession s;
        s.ReachHome();
        // This writes the record directly, past the panel, so the audio has to be told to read the
        // scales again.
        c.store(Player(), c.before);
        if (AudioControl* audio = AudioControl::Inst()) {
            audio->RefreshMusicScale();
            audio->RefreshSFXScale();
        }
        OpenFromHome(s);
        // Traced for music: 0.5 shows as off, the first tap stores 1 and not 0, and the second
        // stores 0.
        ExpectKnob(c.toggle, false);

        s.Tap(kPanel, c.toggle);
        // Checked straight after the tap, before any slide time: the setting changes at once and
        // the knob follows.
        EXPECT_FLOAT_EQ(c.saved(), 1.0f);
        EXPECT_FLOAT_EQ(c.applied(), 1.0f);
        s.H().RunSeconds(0.6); // the knob slides over 0.5 s
        ExpectKnob(c.toggle, true);

        s.Tap(kPanel, c.toggle);
        EXPECT_FLOAT_EQ(c.saved(), 0.0f);
        EXPECT_FLOAT_EQ(c.applied(), 0.0f);
        s.H().RunSeconds(0.6);
        ExpectKnob(c.toggle, false);

        // Closing saves the record with the switch off.
        s.Tap(kPanel, "Root/Close");
        EXPECT_FALSE(Harness::IsOpen(kPanel));
        // Reads the store and not playerData, which would show the new value even if closing had
        // saved nothing.
        const std::optional<std::string> stored = s.H().GetGame().Store().Load("PlayerInfo");
        ASSERT_TRUE(stored);
        const nlohmann::json saved = nlohmann::json::parse(*stored);
        const nlohmann::json& value = saved.at(c.field);
        // HasVibrations may be stored as a boolean while the two scales are numbers, so both forms
        // of "off" are accepted.
        EXPECT_TRUE(value.is_boolean() ? !value.get<bool>() : value.get<double>() == 0.0) << *stored;
    }
}

TEST(SettingPanel, FiveTapsInOneOpeningResetTheSavedData) {
    LevelSession s;
    s.ReachHome();
    DataContral::Options().IsDebug = true; // the reset is a developer's tool
    DataContral::SaveData();
    const auto before = DataContral::playerData();

    // Four taps, then the panel closes: the count does not carry over to the next opening.
    OpenFromHome(s);
    for (int i = 0; i < 4; ++i)
        s.Tap(kPanel, "Root/Debug1");
    s.Tap(kPanel, "Root/Close");
    OpenFromHome(s);
    s.Tap(kPanel, "Root/Debug1");
    EXPECT_EQ(DataContral::playerData(), before) << "five taps over two openings reset the data";
    EXPECT_TRUE(
        nlohmann::json::parse(*s.H().GetGame().Store().Load("PlayerInfo")).at("IsAgreePrivacy").get<bool>());

    // Four more in this opening make five; the reset asks first.
    for (int i = 0; i < 4; ++i)
        s.Tap(kPanel, "Root/Debug1");
    EXPECT_EQ(DataContral::playerData(), before) << "nothing is reset before the answer";
    s.H().RunSeconds(0.7);
    s.Tap("ConfirmPanel", "Root/Yes");
    s.H().Run(2);
    EXPECT_NE(DataContral::playerData(), before);
    const nlohmann::json stored = nlohmann::json::parse(*s.H().GetGame().Store().Load("PlayerInfo"));
    EXPECT_FALSE(stored.at("IsAgreePrivacy").get<bool>()) << "the stored record is the default one";
    ASSERT_TRUE(Harness::IsOpen("TipPanel"));
    EXPECT_EQ(LevelSession::TextOf("TipPanel", "Image/Show/Tip/Info"), SettingPanel::kResetTip);
    // Nothing restarts: the settings stay open over the level road.
    EXPECT_TRUE(Harness::IsOpen(kPanel));
}

TEST(SettingPanel, BackIsOfferedOnlyInsideALevel) {
    LevelSession s;
    s.ReachHome();
    OpenFromHome(s);
    // The other half, the button being shown in a level, is checked by the next test.
    EXPECT_FALSE(LevelSession::Shown(kPanel, "Root/Back"));
    EXPECT_EQ(LevelSession::TextOf(kPanel, "Root/LV"), std::string("V ") + SEATWISE_VERSION);
}

// The card's rows, links and bottom button that are shown, as boxes in canvas units.
std::vector<std::pair<std::string, engine::Rect>> ShownControls() {
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const char* name :
         {"Music", "SFX", "Vibrationt", "DropReason", "Privacy", "Terms", "Back", "Share"}) {
        const std::string path = std::string("Root/") + name;
        engine::GameObject* o = Harness::PanelChild(kPanel, path.c_str());
        const auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !o->IsActiveInHierarchy()) continue;
        const auto c = rect->WorldCorners();
        boxes.emplace_back(name, engine::Rect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                                              std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y)});
    }
    return boxes;
}

// At home the share button takes the leave button's row: nothing on the card lies over anything else.
TEST(SettingPanel, NothingOnTheCardOverlapsAtHomeOrInALevel) {
    for (const bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "in a level" : "at home");
        LevelSession s;
        if (inLevel) {
            s.StartLevel(3);
            OpenFromLevel(s);
        } else {
            s.ReachHome();
            OpenFromHome(s);
        }
        const auto boxes = ShownControls();
        EXPECT_EQ(boxes.size(), 7u) << "four rows, two links and one button";
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const engine::Rect& a = boxes[i].second;
                const engine::Rect& b = boxes[j].second;
                EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                             b.y < a.y + a.height)
                    << boxes[i].first << " and " << boxes[j].first;
            }
    }
}

TEST(SettingPanel, LeavingALevelCostsOneEnergyAndGoesHome) {
    LevelSession s;
    s.StartLevel(3);
    OpenFromLevel(s);
    ASSERT_TRUE(LevelSession::Shown(kPanel, "Root/Back"));
    // Energy is kept under CurrencyType::Coin. It is read after the level has started, so a cost
    // of starting would not blur the result: 5 here must become 4.
    const float energy = LevelSession::World().GetCurrency(CurrencyType::Coin);

    // Two buttons share the path Root/Back: this one swaps the settings for the leave dialog, and
    // the one in BackPanel leaves the level.
    s.Tap(kPanel, "Root/Back");
    EXPECT_FALSE(Harness::IsOpen(kPanel));
    ASSERT_TRUE(Harness::IsOpen("BackPanel"));
    s.H().RunSeconds(0.7);
    s.Tap("BackPanel", "Root/Back");
    // The energy is already gone right after the tap, before the scene has changed.
    EXPECT_FLOAT_EQ(LevelSession::World().GetCurrency(CurrencyType::Coin), energy - 1);
    // The scene and the panels are waited for one after the other, since the new scene can be
    // active before the panel list has settled.
    ASSERT_TRUE(s.H().RunUntil([&] { return s.ActiveScene() == "ReadyScene"; }, 120));
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 120))
        << ::testing::PrintToString(Harness::Panels());
    EXPECT_FALSE(MainGameControl::Inst());
    EXPECT_EQ(LevelSession::World().levelType, LevelType::Main);
}

TEST(SettingPanel, ContinuingKeepsTheLevelAndTheEnergy) {
    LevelSession s;
    s.StartLevel(3);
    OpenFromLevel(s);
    const float energy = LevelSession::World().GetCurrency(CurrencyType::Coin);
    s.Tap(kPanel, "Root/Back");
    s.H().RunSeconds(0.7);
    s.Tap("BackPanel", "Root/Continue");
    s.H().RunSeconds(0.6);
    // The exact list also proves that neither the dialog nor the settings stayed open over the
    // level.
    EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", "GamePanel"}));
    EXPECT_EQ(s.ActiveScene(), "MainScene");
    EXPECT_FLOAT_EQ(LevelSession::World().GetCurrency(CurrencyType::Coin), energy);
}

// The leave dialog shows the energy it costs: the home panel's bar comes in front of it, and goes
// back (hidden again, as the level has it) when the player stays.
TEST(SettingPanel, TheLeaveDialogBringsTheEnergyBarForwardUntilItCloses) {
    LevelSession s;
    s.StartLevel(3);
    MainPanel* home = UIRoot::Inst()->Get<MainPanel>();
    ASSERT_TRUE(home);
    const engine::Canvas* bar = home->CurrencyTra()->GetComponent<engine::Canvas>();
    ASSERT_TRUE(bar);
    ASSERT_FALSE(home->CurrencyTra()->IsActiveSelf()) << "a level hides the bar";

    OpenFromLevel(s);
    s.Tap(kPanel, "Root/Back");
    s.H().RunSeconds(0.7);
    ASSERT_TRUE(Harness::IsOpen("BackPanel"));
    EXPECT_TRUE(home->CurrencyTra()->IsActiveSelf());
    EXPECT_EQ(bar->SortingOrder(), 999) << "above every pop-up, below the loading panel";

    s.Tap("BackPanel", "Root/Continue");
    s.H().RunSeconds(0.6);
    EXPECT_FALSE(home->CurrencyTra()->IsActiveSelf());
    EXPECT_LT(bar->SortingOrder(), 999);
}

} // namespace
} // namespace seatwise::settings
