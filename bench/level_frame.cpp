// A drag in level 50 (20 persons, 21 clues, a countdown): the finger moves
// every frame between two seats, so each frame moves the icon, queries the
// seat layer and moves the ghost portrait. Measures, each with its median and
// 99th percentile per frame:
//   BM_DragLogic      the frame's logic alone (goals: p50 < 1 ms, p99 < 2 ms)
//   BM_DragFullFrame  the full frame on the software renderer at the default
//                     window (540 x 1170) and a phone (1080 x 2340); goal at
//                     1080: p50 <= 4 ms, p99 <= 8 ms
//   BM_LevelFirstFrame the first frame drawn after the level is built (every
//                     sprite and text of the level made for it); goal at 1080:
//                     <= 33 ms. `cold_ms` is the first run in the process (the
//                     glyph cache and the raster store empty: a first play),
//                     `p50_ms` the later ones (the rasters read back from the
//                     store, as on every later play).
// With SEATWISE_BENCH_SHOT=<file.png> in the environment the last full frame
// is written there (the size is put before the extension), so pictures can be
// compared before and after a change to the renderer.
#include "KeptRasters.h"

#include "engine/core/TestApp.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/WidgetComponents.h"
#include "game/config/Const.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/DataHub.h"
#include "game/model/GameSupport.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/CameraControl.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleComponents.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/ui/UIComponents.h"
#include "game/ui/UIRoot.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

using namespace seatwise;

namespace {

// The largest level of the road: 20 persons, 21 clues and a countdown.
constexpr int kLevel = 50;

engine::Vec2 ScreenOf(const benchmark::State& state) {
    return {static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
}

struct DragLevel {
    engine::TestApp app;
    engine::InputSystem input{app};
    engine::EventSystem events{input};
    engine::TweenSystem tweens{app};
    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<DataHub> hub = std::make_unique<DataHub>();
    // One folder per process: two benchmark runs side by side (before and after a change) must not
    // share a save.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("seatwise-bench-level-" + std::to_string(getpid()));
    engine::Vec2 screen;
    engine::Vec2 a, b;
    bool ok = false;

    explicit DragLevel(engine::Vec2 size, bool lift = true) : screen(size) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Resources::SetRoot(SEATWISE_BENCH_ASSETS);
        engine::RenderComponents::Register();
        engine::RegisterWidgetComponents();
        engine::RegisterPhysicsComponents();
        RegisterPuzzleComponents();
        RegisterUIComponents(); // the shared widgets the in-level panel's prefab carries
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        store = engine::SaveStore::Open(dir / "save.db", error);
        hub->Store = store.get();
        hub->Clock = &app.GetFixedClock();
        if (!store || !DataContral::LoadData(nullptr, &error)) return;
        // A player who got this far has had the first-run tutorial.
        DataContral::playerData()->ShowNewTutorial = false;
        DataContral::CurrentWorld()->SetLevel(kLevel);
        input.SetScreen(screen);
        UIRoot::CreateObject();
        engine::Canvas::SetScreenSizeForAll(screen);
        engine::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        CameraControl::CreateRig()->Cam()->SetScreenSize(screen);
        engine::GameObject::Create("GameScene")->AddComponent<MainGameControl>();
        app.RunFrames(2);
        ok = lift ? Lift() : MainGameControl::Inst() != nullptr;
    }
    ~DragLevel() {
        app.Scenes().DestroyAll();
        hub.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // Presses a waiting card, holds it until it lifts, and picks the two seats the finger swings between.
    bool Lift() {
        MainGameControl* control = MainGameControl::Inst();
        std::shared_ptr<BasePerson> person;
        for (const auto& p : control->AllPerson())
            if (!p->IsComplete() && !person) person = p; // the first card is in view
        const auto& seats = control->AllSeatList();
        if (!person || seats.size() < 2) return false;
        a = PuzzleSpace::FingerFor(seats.front().Get()->Pos());
        b = PuzzleSpace::FingerFor(seats.back().Get()->Pos());
        // Press where the card is on screen, then hold still for one second: the card lifts.
        auto& inject = input.Injector();
        inject.Press(PuzzleSpace::ScreenOfPanelObject(*person->UIItem()->GetGameObject()));
        inject.Hold(62);
        app.RunFrames(inject.FramesQueued());
        return control->IsStartSwipe();
    }
    // One frame with the finger at the next end of the swing.
    void Frame(std::int64_t i) {
        input.Injector().MoveTo(i % 2 ? a : b);
        app.Step(app.FixedDt());
    }
};

void Report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

template <typename F> double Millis(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_LevelFirstFrame(benchmark::State& state) {
    const engine::Vec2 screen = ScreenOf(state);
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<DragLevel>(screen, false);
        if (!level->ok) return state.SkipWithError("the level did not start");
        std::string error;
        auto renderer =
            engine::Renderer::CreateHeadless(static_cast<int>(screen.x), static_cast<int>(screen.y), error);
        if (!renderer) return state.SkipWithError(error.c_str());
        bench::KeptRasters::Use(*renderer);
        engine::FrameRenderer frames(*renderer);
        state.ResumeTiming();
        ms.push_back(Millis([&] { frames.Render(); }));
        state.PauseTiming();
        state.counters["rasters"] = static_cast<double>(frames.LastStats().spritesRasterised);
        state.counters["svg_rasterised"] = static_cast<double>(renderer->Sprites().SvgRasterCount());
        state.counters["glyphs"] = static_cast<double>(frames.LastStats().glyphsRasterised);
        frames.Detach();
        renderer.reset();
        level.reset();
        state.ResumeTiming();
    }
    if (ms.empty()) return;
    state.counters["cold_ms"] = ms.front();
    std::vector<double> warm(ms.begin() + (ms.size() > 1 ? 1 : 0), ms.end());
    Report(state, warm);
}
BENCHMARK(BM_LevelFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->Args({540, 1170})
    ->Args({1080, 2340});

void BM_DragLogic(benchmark::State& state) {
    DragLevel level(ScreenOf(state));
    if (!level.ok) return state.SkipWithError("the level did not start or the card did not lift");
    std::vector<double> ms;
    std::int64_t i = 0;
    for (auto _ : state)
        ms.push_back(Millis([&] { level.Frame(i++); }));
    state.counters["seats"] = static_cast<double>(MainGameControl::Inst()->AllSeatList().size());
    Report(state, ms);
}
BENCHMARK(BM_DragLogic)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Args({540, 1170});

// The screenshot file asked for in the environment, with the frame size before its extension.
std::string ShotFile(engine::Vec2 screen) {
    const char* shot = std::getenv("SEATWISE_BENCH_SHOT");
    if (!shot || !*shot) return {};
    std::filesystem::path file(shot);
    const std::string size =
        std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
    return (file.parent_path() / (file.stem().string() + "-" + size + file.extension().string())).string();
}

void BM_DragFullFrame(benchmark::State& state) {
    const engine::Vec2 screen = ScreenOf(state);
    DragLevel level(screen);
    if (!level.ok) return state.SkipWithError("the level did not start or the card did not lift");
    std::string error;
    auto renderer =
        engine::Renderer::CreateHeadless(static_cast<int>(screen.x), static_cast<int>(screen.y), error);
    if (!renderer) return state.SkipWithError(error.c_str());
    bench::KeptRasters::Use(*renderer);
    engine::FrameRenderer frames(*renderer);
    frames.Render(); // sprites and texts rasterised once
    std::vector<double> ms;
    std::int64_t i = 0;
    engine::FrameStats total;
    for (auto _ : state)
        ms.push_back(Millis([&] {
            level.Frame(i++);
            const engine::FrameStats s = frames.Render();
            total.spritesRasterised += s.spritesRasterised;
            total.spritesResized += s.spritesResized;
            total.glyphsRasterised += s.glyphsRasterised;
        }));
    Report(state, ms);
    // Work that should not recur while only the finger moves (goal 0 per frame).
    const double n = static_cast<double>(std::max<std::size_t>(ms.size(), 1));
    state.counters["rasters_per_frame"] = static_cast<double>(total.spritesRasterised) / n;
    state.counters["resized_per_frame"] = static_cast<double>(total.spritesResized) / n;
    state.counters["glyphs_per_frame"] = static_cast<double>(total.glyphsRasterised) / n;
    state.counters["draw_calls"] = frames.LastStats().drawCalls;
    if (const std::string shot = ShotFile(screen); !shot.empty()) {
        if (!renderer->SaveScreenshot(shot, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_DragFullFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Args({540, 1170})
    ->Args({1080, 2340});

} // namespace

BENCHMARK_MAIN();
