// The first open of a panel on the home screen, and its re-open: the real game
// booted headless (a returning player), the home screen reached and drawn, then
// the frame in which a panel is opened (its prefab built, every sprite and text
// of it made and drawn) is timed. Goal at 1080 x 2340: 33 ms for a first open;
// a re-open should rasterise no glyph (`reopen_glyphs`). The first run in the
// process (`cold_first_open_ms`) finds the raster store empty, as a player's
// first start does; `first_open_ms` is the median of the later runs, each a new
// start that reads the rasters back.
#include "KeptRasters.h"
#include "ReturningPlayer.h"

#include "engine/core/TestApp.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Prefabs.h"
#include "game/puzzle/panel/NoHPPanel.h"
#include "game/screens/SettingPanel.h"
#include "game/startup/Game.h"
#include "game/ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace seatwise;

namespace {

// Panels the home screen opens: the settings and the out-of-energy panel.
struct PanelKind {
    const char* name;
    void (*open)(UIRoot&);
    void (*close)(UIRoot&);
};
template <typename T> PanelKind Kind() {
    return {T::kTypeName, [](UIRoot& ui) { ui.Add<T>(); }, [](UIRoot& ui) { ui.Close<T>(true); }};
}
const PanelKind kPanels[] = {Kind<SettingPanel>(), Kind<NoHPPanel>()};

struct HomeScreen {
    std::unique_ptr<engine::TestApp> app;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::FrameRenderer> frames;
    std::unique_ptr<Game> game;
    engine::Vec2 screen;
    std::string error;

    explicit HomeScreen(engine::Vec2 size) : screen(size) {
        const bench::ReturningPlayer& player = bench::ReturningPlayer::Get();
        if (!player.Error().empty()) {
            error = player.Error();
            return;
        }
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Resources::SetRoot(SEATWISE_BENCH_ASSETS);
        engine::Prefabs::ClearCache();
        app = std::make_unique<engine::TestApp>();
        Game::RegisterComponents();
        renderer =
            engine::Renderer::CreateHeadless(static_cast<int>(size.x), static_cast<int>(size.y), error);
        if (!renderer) return;
        bench::KeptRasters::Use(*renderer);
        frames = std::make_unique<engine::FrameRenderer>(*renderer);
        frames->Attach(*app);
        GameOptions options;
        options.dataDir = player.Dir();
        options.configDir = player.Dir();
        options.silentAudio = true;
        game = Game::Create(*app, options, error);
        if (!game) return;
        game->SetScreen(screen);
        game->Start();
        // The loading bar's 1.5 s and its closing.
        app->RunFrames(180);
        if (Game::OpenPanels() != std::vector<std::string>{"MainPanel"})
            error = "the home screen was not reached";
    }
    ~HomeScreen() {
        game.reset();
        frames.reset();
        renderer.reset();
        app.reset();
    }
};

double Millis(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PanelOpen(benchmark::State& state) {
    const engine::Vec2 screen{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    const PanelKind& panel = kPanels[state.range(2)];
    state.SetLabel(panel.name);
    std::vector<double> firsts;
    double reopen = -1;
    std::uint64_t reopenGlyphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HomeScreen home(screen);
        if (!home.error.empty()) return state.SkipWithError(home.error.c_str());
        UIRoot* ui = UIRoot::Inst();
        state.ResumeTiming();
        // The frame the panel opens in: its prefab, its layout, its art and text, drawn.
        firsts.push_back(Millis([&] {
            panel.open(*ui);
            home.app->RunFrames(1);
        }));
        state.PauseTiming();
        if (!ui->GetPanelByName(panel.name)) return state.SkipWithError("the panel did not open");
        home.app->RunFrames(60);
        panel.close(*ui);
        home.app->RunFrames(60);
        reopen = Millis([&] {
            panel.open(*ui);
            home.app->RunFrames(1);
        });
        reopenGlyphs = home.frames->LastStats().glyphsRasterised;
        state.ResumeTiming();
    }
    if (firsts.empty()) return;
    state.counters["cold_first_open_ms"] = firsts.front();
    std::vector<double> warm(firsts.begin() + (firsts.size() > 1 ? 1 : 0), firsts.end());
    std::sort(warm.begin(), warm.end());
    state.counters["first_open_ms"] = warm[warm.size() / 2];
    state.counters["reopen_ms"] = reopen;
    state.counters["reopen_glyphs"] = static_cast<double>(reopenGlyphs);
    state.counters["goal_ms"] = 33.0;
}
BENCHMARK(BM_PanelOpen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->ArgsProduct({{540}, {1170}, {0, 1}})
    ->ArgsProduct({{1080}, {2340}, {0, 1}});

} // namespace

BENCHMARK_MAIN();
