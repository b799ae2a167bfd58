// A drag in the largest level (most seats): the finger moves every frame
// between two seats, so each frame moves the icon, queries the seat layer and
// moves the ghost portrait. Two measures: the frame's logic alone (no
// rendering) and the full frame on the software renderer at 540 x 1170, each
// with its median and 99th percentile per frame (goals: logic p50 < 1 ms and
// p99 < 2 ms, full frame p50 < 8 ms). With SEATWISE_BENCH_SHOT=<file.png> in
// the environment the last full frame is written there, so pictures can be
// compared before and after a change to the renderer.
#include "engine/core/TestApp.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/WidgetComponents.h"
#include "game/config/Const.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/CameraControl.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleComponents.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

using namespace seatwise;

namespace {

constexpr engine::Vec2 kScreen{540, 1170};

// The main level whose map has the most seats.
int LargestLevel() {
    WorldModel* world = DataContral::CurrentWorld();
    int best = 1;
    std::size_t seats = 0;
    for (int level = 1; level <= world->LevelCount(); ++level) {
        world->SetLevel(level);
        auto map = engine::Prefabs::Template("Map/" + DataContral::CurrentLevelModel()->MapName());
        const std::size_t n = map ? map->GetComponentsInChildren<GameSeat>(true).size() : 0;
        if (n > seats) seats = n, best = level;
    }
    return best;
}

struct DragLevel {
    engine::TestApp app;
    engine::InputSystem input{app};
    engine::EventSystem events{input};
    engine::TweenSystem tweens{app};
    std::unique_ptr<engine::SaveStore> store;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "seatwise-bench-level";
    engine::Vec2 a, b;
    bool ok = false;

    DragLevel() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Resources::SetRoot(SEATWISE_BENCH_ASSETS);
        engine::RenderComponents::Register();
        engine::RegisterWidgetComponents();
        engine::RegisterPhysicsComponents();
        RegisterPuzzleComponents();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        store = engine::SaveStore::Open(dir / "save.db", error);
        DataContral::SetStore(store.get());
        DataContral::SetClock(&app.GetFixedClock());
        if (!store || !DataContral::LoadData(nullptr, &error)) return;
        DataContral::CurrentWorld()->SetLevel(LargestLevel());
        input.SetScreen(kScreen);
        UIRoot::CreateObject();
        engine::Canvas::SetScreenSizeForAll(kScreen);
        engine::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        CameraControl::CreateRig()->Cam()->SetScreenSize(kScreen);
        engine::GameObject::Create("GameScene")->AddComponent<MainGameControl>();
        app.RunFrames(2);
        ok = Lift();
    }
    ~DragLevel() {
        app.Scenes().DestroyAll();
        DataContral::Reset();
        DataContral::SetStore(nullptr);
        DataContral::SetClock(nullptr);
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

void BM_DragLogic(benchmark::State& state) {
    DragLevel level;
    if (!level.ok) return state.SkipWithError("the level did not start or the card did not lift");
    std::vector<double> ms;
    std::int64_t i = 0;
    for (auto _ : state) ms.push_back(Millis([&] { level.Frame(i++); }));
    state.counters["seats"] = static_cast<double>(MainGameControl::Inst()->AllSeatList().size());
    Report(state, ms);
}
BENCHMARK(BM_DragLogic)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_DragFullFrame(benchmark::State& state) {
    DragLevel level;
    if (!level.ok) return state.SkipWithError("the level did not start or the card did not lift");
    std::string error;
    auto renderer = engine::Renderer::CreateHeadless(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), error);
    if (!renderer) return state.SkipWithError(error.c_str());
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
    if (const char* shot = std::getenv("SEATWISE_BENCH_SHOT"); shot && *shot) {
        if (!renderer->SaveScreenshot(shot, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_DragFullFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();
