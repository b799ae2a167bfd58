// Autoplay levels per second of wall time: the whole game, headless at the
// fixed 1/60 s step and without drawing, played by the unattended player
// from the consent screen on (home screen, level, reward, next level; after
// a loss: give up, restart; with no energy: the energy advert). One iteration
// is one level played; the counters give levels per second and the game
// seconds and frames a level takes, with no mistakes and with a fifth of the
// drops made on a wrong seat.
#include "engine/core/TestApp.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "game/startup/Game.h"
#include "game/unattended/AutoplayRun.h"
#include "game/util/GameRandom.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace seatwise;

namespace {

constexpr engine::Vec2 kScreen{540, 1170};
// More frames than any level, reward and restart take; a level that needs more is a stuck run.
constexpr int kFramesPerLevelLimit = 60 * 600;

class Session {
public:
    explicit Session(float mistakes) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Resources::SetRoot(SEATWISE_BENCH_ASSETS);
        engine::Prefabs::ClearCache();
        GameRandom::Seed(7);
        dir_ =
            std::filesystem::temp_directory_path() / ("seatwise-bench-autoplay-" + std::to_string(mistakes));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        GameOptions options;
        options.dataDir = dir_;
        options.configDir = dir_;
        options.silentAudio = true;
        std::string error;
        game_ = Game::Create(app_, options, error);
        if (!game_) {
            error_ = "the game did not start: " + error;
            return;
        }
        AutoplayRun::Options play;
        play.mistakes = mistakes;
        play.seed = 5;
        run_ = std::make_unique<AutoplayRun>(play, [](const std::string&) {});
        run_->Attach(app_, game_->Input().Injector());
        game_->Start();
    }
    ~Session() {
        run_.reset();
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs frames until one more level has been played; false (with the reason) when that does not happen.
    bool PlayOne() {
        if (!game_) return false;
        const std::size_t target = run_->Results().size() + 1;
        for (int frame = 0; frame < kFramesPerLevelLimit; ++frame) {
            game_->SetScreen(kScreen);
            app_.RunFrames(1);
            ++frames_;
            if (run_->Results().size() >= target) return true;
            if (run_->Finished()) break;
        }
        error_ = "no level ended: the run is stuck";
        return false;
    }

    const std::string& Error() const { return error_; }
    std::int64_t Frames() const { return frames_; }
    double GameSecondsPlayed() const {
        double seconds = 0;
        for (const auto& r : run_->Results())
            seconds += r.seconds;
        return seconds;
    }
    std::size_t Lost() const {
        std::size_t lost = 0;
        for (const auto& r : run_->Results())
            lost += r.won ? 0 : 1;
        return lost;
    }

private:
    std::filesystem::path dir_;
    engine::TestApp app_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<AutoplayRun> run_;
    std::int64_t frames_ = 0;
    std::string error_;
};

void BM_AutoplayLevels(benchmark::State& state) {
    Session session(static_cast<float>(state.range(0)) / 100.0f);
    for (auto _ : state) {
        if (!session.PlayOne()) {
            state.SkipWithError(session.Error().c_str());
            return;
        }
    }
    const double levels = static_cast<double>(state.iterations());
    state.counters["levels/s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
    state.counters["frames/level"] = static_cast<double>(session.Frames()) / levels;
    state.counters["game s/level"] = session.GameSecondsPlayed() / levels;
    state.counters["lost"] = static_cast<double>(session.Lost());
}
// The argument is the share of wrong drops in percent.
BENCHMARK(BM_AutoplayLevels)
    ->ArgName("mistakes%")
    ->Arg(0)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
