// The developer's level list on the real boot: a button for every main level
// with its marks, the energy checked before anything is chosen, and a tap
// that starts the level (also one not reached yet).
#include "ScreensHarness.h"

#include "engine/ui/Text.h"
#include "game/model/BaseLevelModel.h"

#include <fstream>

namespace seatwise::testing {
namespace {

// Plays a returning player on level 3 through the list that the home screen's Debug2 button opens.
// SetUp prepares that state on disk and in the running game, then rebuilds the home panel before
// the test body starts. The tests call OpenList first and only then Buttons, which reads the live
// panel, and they compare what is shown or tapped with the state World() holds.
class LevelListTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Has to be written before the boot, which launches the game on this folder.
        std::ofstream(dir_->Path() / "settings.json") << R"({"debug": {"IsDebug": true}})";
        BootReturningPlayer();
        SetLevel(3);
        ReenterHome();
    }
    static engine::GameObject* Content() {
        BasePanel* panel = UIRoot::Inst()->GetPanelByName("LevelPanel");
        return panel ? panel->GetGameObject()->Find("Root/Scroll View/Viewport/Content") : nullptr;
    }
    // The copied buttons, in order (the hidden template is not one of them).
    static std::vector<engine::GameObject*> Buttons() {
        // With no panel open Content() gives null and this stays empty, so the size check fails
        // and at(19) throws instead of reading past the end.
        std::vector<engine::GameObject*> out;
        engine::GameObject* content = Content();
        for (std::size_t i = 0; content && i < content->ChildCount(); ++i)
            if (content->GetChild(i)->IsActiveSelf()) out.push_back(content->GetChild(i));
        return out;
    }
    void OpenList() {
        TapChild(Home()->GetGameObject(), "Root/Middle/Debug2");
        ASSERT_TRUE(IsOpen("LevelPanel"));
        Run(2);
    }
};

TEST_F(LevelListTest, EveryMainLevelHasAButtonWithItsNumberMarksAndLock) {
    OpenList();
    const std::vector<engine::GameObject*> buttons = Buttons();
    ASSERT_EQ(static_cast<int>(buttons.size()), World()->LevelCount());
    ASSERT_EQ(buttons.size(), 50u) << "the content has 50 main levels";
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        engine::GameObject* b = buttons[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(b->Find("ID")->GetComponent<engine::Text>()->GetText(), std::to_string(level));
        // SetUp reached level 3, so buttons 1 to 3 show no lock and 4 to 50 do.
        EXPECT_EQ(b->Find("Lock")->IsActiveSelf(), level > 3);
        EXPECT_EQ(b->Find("Difficult")->IsActiveSelf(), World()->IsLevelDifficult(level));
        EXPECT_EQ(b->Find("DifficultInfo")->IsActiveSelf(), World()->IsLevelDifficult(level));
    }
    // Rows of four, top to bottom.
    EXPECT_NEAR(ScreenPoint(*buttons[0]).y, ScreenPoint(*buttons[3]).y, 1.0f);
    // Index 4 is the first button of the second row, and screen y grows downwards.
    EXPECT_LT(ScreenPoint(*buttons[0]).y, ScreenPoint(*buttons[4]).y);
    EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(LevelListTest, WithoutEnergyTheListStaysAndNothingIsChosen) {
    SetCurrency(CurrencyType::Coin, 0);
    OpenList();
    // Index 19 is the button of level 20.
    Tap(*Buttons().at(19));
    EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"MainPanel", "LevelPanel", "NoHPPanel"}));
    EXPECT_EQ(World()->CurrentLevel(), 3) << "a refused start changes nothing";
    EXPECT_EQ(World()->GetLevelState(20), 0);
}

TEST_F(LevelListTest, ALevelNotReachedYetCanBeStarted) {
    OpenList();
    Tap(*Buttons().at(19));
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene" && IsOpen("GamePanel"); }, 240));
    EXPECT_FALSE(IsOpen("LevelPanel"));
    EXPECT_EQ(World()->CurrentLevel(), 20);
    // The start raises this from 0, since SetLevel(3) marked only levels 1 to 3.
    EXPECT_EQ(World()->GetLevelState(20), 1);
    EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 20);
}

} // namespace
} // namespace seatwise::testing
