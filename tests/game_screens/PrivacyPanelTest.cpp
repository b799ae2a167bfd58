// The consent screen of the first start: declining quits and keeps nothing,
// agreeing is saved and start-up goes on; the policy link opens only a web address.
#include "ScreensHarness.h"

namespace seatwise::testing {
namespace {

// Drives the consent panel with real taps and checks the stored choice, the quit request and the
// addresses handed to the opener. The boot goes through OpenConsent, not BootReturningPlayer,
// which would tap Yes itself. A second Launch in a test reuses the same data folder, so it shows
// what was really saved. The address rules are checked apart from this, on a plain table without a
// boot.
class PrivacyTest : public ScreensTest {
protected:
    // Returns a value, so it can't use ASSERT_TRUE; callers check the pointer for null themselves.
    PrivacyPanel* OpenConsent() {
        Launch();
        EXPECT_TRUE(RunUntil([] { return IsOpen("PrivacyPanel"); }));
        return UIRoot::Inst() ? UIRoot::Inst()->Get<PrivacyPanel>() : nullptr;
    }
};

TEST_F(PrivacyTest, DecliningQuitsWithoutKeepingTheChoice) {
    PrivacyPanel* panel = OpenConsent();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetCurrentSortLayer(), PrivacyPanel::kSortLayer);
    TapChild(panel->GetGameObject(), "Root/No");
    // The quit is only requested here, so the game is still there for the next check to read the
    // player data.
    EXPECT_TRUE(app_->IsQuitRequested());
    EXPECT_FALSE(DataContral::playerData()->IsAgreePrivacy);

    // Opening the game again asks again: nothing of the refusal was kept.
    Launch();
    EXPECT_TRUE(RunUntil([] { return IsOpen("PrivacyPanel"); }));
    EXPECT_FALSE(DataContral::playerData()->IsAgreePrivacy);
    EXPECT_FALSE(IsOpen("MainPanel"));
}

TEST_F(PrivacyTest, AgreeingIsSavedAndStartUpGoesOn) {
    PrivacyPanel* panel = OpenConsent();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(IsOpen("MainPanel")) << "nothing loads behind the consent screen";
    TapChild(panel->GetGameObject(), "Root/Yes");
    EXPECT_FALSE(IsOpen("PrivacyPanel"));
    EXPECT_TRUE(DataContral::playerData()->IsAgreePrivacy);
    EXPECT_TRUE(RunUntil([] { return IsOpen("MainPanel"); }, 300))
        << "the home panel opens behind the loading bar";
    EXPECT_FALSE(app_->IsQuitRequested());

    // Launch destroys the first game, so the panel pointer must not be used from here on.
    Launch();
    Run(30);
    EXPECT_FALSE(IsOpen("PrivacyPanel")) << "a returning player is not asked again";
    EXPECT_TRUE(DataContral::playerData()->IsAgreePrivacy);
    // The message is built only on failure, when front() has a line to return; the list restarted
    // with the second launch.
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(PrivacyTest, PolicyLinkOpensTheConfiguredPageAndTermsDoNothing) {
    PrivacyPanel* panel = OpenConsent();
    ASSERT_TRUE(panel);
    TapChild(panel->GetGameObject(), "Root/Terms");
    // Terms is tapped first, so the single address counted below can come only from Privacy.
    EXPECT_TRUE(openedUrls.empty());
    TapChild(panel->GetGameObject(), "Root/Privacy");
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], PrivacyPanel::PrivacyUrl());
    EXPECT_TRUE(PrivacyPanel::IsOpenableUrl(openedUrls[0]));
    EXPECT_TRUE(IsOpen("PrivacyPanel")) << "the links leave the question open";
}

TEST(PrivacyUrlTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org/p?lang=zh", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///no-host", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/\n", false},
        {"-https://example.org", false},
        {"HTTPS://example.org", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrivacyPanel::IsOpenableUrl(c.url), c.openable) << c.url;
}

} // namespace
} // namespace seatwise::testing
