#pragma once
// The screens' tests on the game's headless harness (real boot, real prefabs,
// taps through the real input path): launches on one data folder per test,
// a returning player, the way back home, and the warnings logged meanwhile.
#include "../game_boot/BootHarness.h"

#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldInfo.h"
#include "game/model/WorldModel.h"
#include "game/screens/MainPanel.h"
#include "game/screens/PrivacyPanel.h"
#include "game/startup/SceneControl.h"

#include <algorithm>
#include <optional>

namespace seatwise::testing {

class ScreensTest : public ::testing::Test {
protected:
    static constexpr engine::Vec2 kScreen{1080, 2340};

    void SetUp() override {
        dir_.emplace();
        PrivacyPanel::OpenUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    }

    void TearDown() override {
        Shutdown();
        PrivacyPanel::OpenUrl = nullptr;
        dir_.reset();
    }

    // A launch of the game on the test's data folder (a second call is the player opening it again).
    void Launch() {
        Shutdown();
        harness_ = std::make_unique<boot::Harness>(dir_->Path(), kScreen);
        app_ = &harness_->App();
        game_ = &harness_->GetGame();
        problems_.emplace();
        harness_->Start();
        Run(2);
    }

    void Shutdown() {
        problems_.reset();
        harness_.reset();
        app_ = nullptr;
        game_ = nullptr;
    }

    // A new player's data folder from now on.
    void ForgetThePlayer() {
        Shutdown();
        dir_.emplace();
    }

    void Run(int frames) { harness_->Run(frames); }
    void RunSeconds(double seconds) { harness_->RunSeconds(seconds); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        return harness_->RunUntil(done, maxFrames);
    }

    static std::vector<std::string> OpenPanels() { return Game::OpenPanels(); }
    static bool IsOpen(const std::string& name) {
        for (const auto& open : OpenPanels()) {
            if (open == name) return true;
        }
        return false;
    }
    static MainPanel* Home() { return UIRoot::Inst() ? UIRoot::Inst()->Get<MainPanel>() : nullptr; }
    static WorldModel* World() { return DataContral::CurrentWorld(); }
    std::string SceneName() const { return app_->Scenes().ActiveScene().Name(); }

    // New player: launch and agree on the consent screen, as one who has done the new-player
    // tutorial already (so the first-run start of level 1 does not take the home screen away).
    void BootReturningPlayer() {
        Launch();
        ASSERT_TRUE(RunUntil([] { return IsOpen("PrivacyPanel"); }))
            << "the consent screen opens for a new player";
        DataContral::playerData()->ShowNewTutorial = false;
        boot::TookTodaysSignIn();
        TapChild(UIRoot::Inst()->Get<PrivacyPanel>()->GetGameObject(), "Root/Yes");
        ASSERT_TRUE(RunUntil([] { return OpenPanels() == std::vector<std::string>{"MainPanel"}; }, 400))
            << "home after the loading bar; open: " << ::testing::PrintToString(OpenPanels()) << " in "
            << SceneName();
    }

    // Comes back to the home scene for a fresh home panel, as the way back from a level does.
    void ReenterHome() {
        UIRoot::Inst()->Close<MainPanel>(true);
        SceneControl::LoadSceneFast(SceneType::ReadyScene, LevelType::Main);
        ASSERT_TRUE(RunUntil([] { return Home() != nullptr; }, 120));
        Run(1);
    }

    void SetCurrency(CurrencyType type, int amount) {
        World()->Info->Currency[static_cast<std::size_t>(type)] = amount;
    }
    void SetLevel(int level) {
        World()->Info->CurrentLevel = level;
        World()->Info->MaxLevel = std::max(World()->Info->MaxLevel, level);
        for (int l = 1; l <= level; ++l)
            World()->SetLevelState(l, 1);
    }

    static engine::Vec2 ScreenPoint(const engine::GameObject& object) { return boot::ScreenPoint(object); }
    void Tap(const engine::GameObject& object) { harness_->Tap(object); }
    void TapChild(engine::GameObject* root, const char* path) {
        ASSERT_TRUE(root);
        engine::GameObject* child = root->Find(path);
        ASSERT_TRUE(child) << path;
        Tap(*child);
    }

    // Warning and error lines logged since the boot (or since the last clear).
    std::vector<std::string>& Problems() { return problems_->lines; }

    std::optional<boot::TempDir> dir_;
    std::unique_ptr<boot::Harness> harness_;
    std::optional<boot::Problems> problems_;
    engine::TestApp* app_ = nullptr;
    Game* game_ = nullptr;
    std::vector<std::string> openedUrls;
};

} // namespace seatwise::testing
