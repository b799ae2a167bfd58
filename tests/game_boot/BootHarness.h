#pragma once
// The game's headless harness: the real game (Game: systems, scenes, prefabs)
// on a test app with a fixed 1/60 s step and a fixed clock, a fresh data
// folder, the built assets, and taps through the real input path. Each frame
// tells the canvases the screen size, as a renderer would.
#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/DataContral.h"
#include "game/model/DayStamp.h"
#include "game/model/PlayerInfo.h"
#include "game/model/SignInModel.h"
#include "game/startup/Game.h"
#include "game/ui/UIRoot.h"
#include "game/util/GameRandom.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace seatwise::boot {

using Names = std::vector<std::string>;

// A returning player who has taken today's sign-in already, so the home screen opens without it
// (the sign-in's own tests come to it as a player does).
inline void TookTodaysSignIn() {
    DataContral::playerData()->EventNum[SignInModel::kDayKey] = 1;
    DataContral::playerData()->EventNum[SignInModel::kDateKey] = DayStamp::Today();
}

// A fresh folder, removed with its contents at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seatwise-boot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Warning and error lines logged while it lives.
class Problems {
public:
    Problems() {
        engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~Problems() { engine::Log::SetObserver(nullptr); }
    Problems(const Problems&) = delete;
    Problems& operator=(const Problems&) = delete;
    int Count(std::string_view needle) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

// The centre of an object's rect in screen pixels.
inline engine::Vec2 ScreenPoint(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
    EXPECT_TRUE(rect && canvas) << object.Name() << " is not on a canvas";
    if (!rect || !canvas) return {};
    const auto corners = rect->WorldCorners();
    const engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return canvas->RootCanvas()->CanvasToScreen(centre);
}

// One launch of the game on a data folder (a second harness on the same folder is the player
// opening the game again).
class Harness {
public:
    explicit Harness(const std::filesystem::path& dataDir, engine::Vec2 screen = {1080, 2340},
                     const std::filesystem::path& assets = SEATWISE_TEST_ASSETS)
        : screen_(screen) {
        engine::Resources::SetRoot(assets);
        engine::Prefabs::ClearCache();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        GameRandom::Seed(7);
        app_ = std::make_unique<engine::TestApp>();
        app_->Scenes().AddLoadedListener([this](engine::Scene& scene) {
            UIRoot* ui = UIRoot::Inst();
            const float mask = ui && ui->MaskImg() ? ui->MaskImg()->Alpha() : -1.0f;
            loads.push_back({scene.Name(), app_->GetTime().FrameCount(), mask});
        });
        GameOptions options;
        options.dataDir = dataDir;
        options.configDir = dataDir;
        options.silentAudio = true;
        std::string error;
        game_ = Game::Create(*app_, options, error);
        if (!game_) ADD_FAILURE() << error;
        dataDir_ = dataDir;
    }
    ~Harness() {
        game_.reset();
        app_.reset();
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void Start() { game_->Start(); }
    engine::TestApp& App() { return *app_; }
    Game& GetGame() { return *game_; }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game_->SetScreen(screen_);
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

    static Names Panels() { return Game::OpenPanels(); }
    static bool IsOpen(const std::string& name) {
        for (const auto& open : Panels()) {
            if (open == name) return true;
        }
        return false;
    }
    static engine::GameObject* PanelChild(const std::string& panel, const char* path) {
        UIRoot* ui = UIRoot::Inst();
        BasePanel* p = ui ? ui->GetPanelByName(panel) : nullptr;
        return p ? p->GetGameObject()->Find(path) : nullptr;
    }

    // A finger tap on the object through the real input path, then a frame for its handlers.
    void Tap(const engine::GameObject& object) {
        engine::InputInjector& injector = game_->Input().Injector();
        injector.Tap(ScreenPoint(object));
        Run(injector.FramesQueued() + 1);
    }

    // The analytics lines written so far.
    std::vector<nlohmann::json> Analytics() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(dataDir_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }
    int AnalyticsCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : Analytics())
            n += e.value("event", "") == name ? 1 : 0;
        return n;
    }

    struct Load {
        std::string scene;
        std::int64_t frame;
        float maskAlpha; // the black mask when the new scene replaced the old one
    };
    std::vector<Load> loads;

private:
    engine::Vec2 screen_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::TestApp> app_;
    std::unique_ptr<Game> game_;
};

} // namespace seatwise::boot
