// The home screen's developer buttons follow the debug setting: hidden with the
// shipped settings, shown and working when a settings.json turns the switch on.
#include "ScreensHarness.h"

#include <fstream>

namespace seatwise::testing {
namespace {

TEST_F(ScreensTest, DeveloperButtonsFollowTheDebugSetting) {
    struct Case {
        const char* what;
        const char* settingsFile; // null: none, the shipped defaults alone
        bool shown;
    };
    for (const Case& c : {Case{"shipped settings", nullptr, false},
                          Case{"switched on by the developer", R"({"debug": {"IsDebug": true}})", true}}) {
        SCOPED_TRACE(c.what);
        ForgetThePlayer();
        if (c.settingsFile) std::ofstream(dir_->Path() / "settings.json") << c.settingsFile;
        BootReturningPlayer();
        ASSERT_TRUE(Home());
        for (const char* path : {"Root/Middle/Debug1", "Root/Middle/Debug2", "Root/Middle/Debug3"}) {
            engine::GameObject* button = Home()->GetGameObject()->Find(path);
            ASSERT_TRUE(button) << path;
            EXPECT_EQ(button->IsActiveInHierarchy(), c.shown) << path;
        }
        EXPECT_EQ(DataContral::Options().IsDebug, c.shown);
    }
    // Switched on, the first one toggles the seat numbers.
    const bool before = DataContral::Options().IsShowID;
    TapChild(Home()->GetGameObject(), "Root/Middle/Debug1");
    EXPECT_NE(DataContral::Options().IsShowID, before);
    EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

} // namespace
} // namespace seatwise::testing
