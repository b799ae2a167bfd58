#pragma once
// Boots the real game on a test app (fixed 1/60 s step, fixed clock) with a
// fresh data folder, the built assets and a 1080 x 2340 screen, and taps
// through the real input path. Warnings and errors logged meanwhile are kept.
#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldInfo.h"
#include "game/model/WorldModel.h"
#include "game/screens/MainPanel.h"
#include "game/screens/PrivacyPanel.h"
#include "game/startup/Game.h"
#include "game/startup/SceneControl.h"
#include "game/ui/UIRoot.h"
#include "game/util/GameRandom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace seatwise::testing {

class ScreensTest : public ::testing::Test {
protected:
    static constexpr engine::Vec2 kScreen{1080, 2340};

    void SetUp() override {
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        dir_ = std::filesystem::temp_directory_path() /
               ("seatwise-screens-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        PrivacyPanel::OpenUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    }

    void TearDown() override {
        Shutdown();
        PrivacyPanel::OpenUrl = nullptr;
        engine::Log::SetObserver(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // A launch of the game on the test's data folder (a second call is the player opening it again).
    void Launch() {
        Shutdown();
        GameRandom::Seed(7);
        app_ = std::make_unique<engine::TestApp>();
        GameOptions options;
        options.dataDir = dir_;
        options.configDir = dir_;
        options.silentAudio = true;
        std::string error;
        game_ = Game::Create(*app_, options, error);
        ASSERT_TRUE(game_) << error;
        engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
        });
        game_->Start();
        Run(2);
    }

    void Shutdown() {
        engine::Log::SetObserver(nullptr);
        game_.reset();
        app_.reset();
    }

    // Frames of 1/60 s, telling the canvases the screen size as a renderer would.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game_->SetScreen(kScreen);
            app_->RunFrames(1);
        }
    }
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Run(1);
        }
        return done();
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
        ASSERT_TRUE(RunUntil([] { return IsOpen("PrivacyPanel"); })) << "the consent screen opens for a new player";
        DataContral::playerData->ShowNewTutorial = false;
        TapChild(UIRoot::Inst()->Get<PrivacyPanel>()->GetGameObject(), "Root/Yes");
        ASSERT_TRUE(RunUntil([] { return OpenPanels() == std::vector<std::string>{"MainPanel"}; }, 400))
            << "home after the loading bar; open: " << ::testing::PrintToString(OpenPanels()) << " in " << SceneName();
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
        for (int l = 1; l <= level; ++l) World()->SetLevelState(l, 1);
    }

    // The centre of an object's rect in screen pixels.
    static engine::Vec2 ScreenPoint(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
        EXPECT_TRUE(rect && canvas) << object.Name() << " is not on a canvas";
        if (!rect || !canvas) return {};
        const auto corners = rect->WorldCorners();
        const engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        return canvas->RootCanvas()->CanvasToScreen(centre);
    }

    // A finger tap on the object, then a few frames for its handlers.
    void Tap(const engine::GameObject& object) {
        engine::InputInjector& injector = game_->Input().Injector();
        injector.Tap(ScreenPoint(object));
        Run(injector.FramesQueued() + 1);
    }
    void TapChild(engine::GameObject* root, const char* path) {
        ASSERT_TRUE(root);
        engine::GameObject* child = root->Find(path);
        ASSERT_TRUE(child) << path;
        Tap(*child);
    }

    // Warning and error lines that are not the manager's note about a screen not built yet.
    std::vector<std::string> UnexpectedProblems() const {
        std::vector<std::string> out;
        for (const auto& line : problems) {
            if (line.find("panel resource not found") == std::string::npos) out.push_back(line);
        }
        return out;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::TestApp> app_;
    std::unique_ptr<Game> game_;
    std::vector<std::string> problems;
    std::vector<std::string> openedUrls;
};

} // namespace seatwise::testing
