// Start-up of the whole game process against a yardstick: a minimal SDL
// program that opens the game's font and draws one line of text in software
// (startup_minimal_text). Every figure is a whole process, started and reaped
// by startup_probe (wall clock around the spawn, the child's own peak memory),
// and each iteration runs the yardstick and the game in turn, so the ratio of
// a pair holds even when the machine's speed drifts.
//
//   BM_FirstFrame         process start to the first frame drawn (the background
//                         colour only: the boot scene is built after it)
//   BM_LoadingScreenDrawn process start to the first frame that shows the game
//                         (the loading screen); goal for both: 3 x the yardstick
//   BM_HomePanelBuilt     process start to the log line "panel opened: MainPanel",
//                         i.e. the home panel built behind the loading bar (the
//                         bar's 1.5 s of game time are not waited for); goal: 100 ms
//   BM_PeakMemoryAtHome   peak resident memory of a headless run that ends on the
//                         home screen (the loading bar gone); goal: 60 MiB
//   BM_IdleWindowed       CPU time over 5 s of wall time on the static home screen,
//                         in a window, as a percentage of one core; goal: 3 %. Run
//                         under `xvfb-run -s "-screen 0 1200x2560x24"` for real
//                         window sizes (without a display SDL's dummy driver is used)
//   BM_IdleHeadless       CPU time of 5 s of game time on the static home screen,
//                         headless (fixed steps, as fast as they go), in ms
//   BM_MonkeyMemory       peak resident memory of a new player's 300-event and
//                         1,500-event monkey runs (same seed) at 1080 x 2340; goal:
//                         no growth after the first 300 events
//
// Each runs at the default window (540 x 1170) and at a phone's 1080 x 2340.
//
// Moments inside the game are read from its log as it writes it (stderr, read by
// the probe through a pipe as the lines come); the game is stopped there.
// The game runs as a returning player (consent given, first-run tutorial done)
// on a data folder prepared once, with a fixed clock and seed.
//
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEATWISE_BENCH=ON
//   ninja -C build/rel bench_startup && build/rel/bench/bench_startup
// Quote the counters: game_*, yardstick_* and ratio are medians over the pairs.
#include "ReturningPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::kNow;
using bench::ReturningPlayer;

constexpr const char* kHomeMarker = "panel opened: MainPanel";
// 1.5 s of loading bar at the headless 60 steps a second, and a margin for the bar to close.
constexpr int kFramesToHome = 150;

// One whole-process run as the probe saw it.
struct Run {
    double wallMs = -1;
    double markerMs = -1;
    double maxrssMb = -1; // MiB
    int status = -1;
    double cpuMs = -1;
    double windowCpuMs = -1;
    double windowMs = -1;
};

// The word in single quotes for the shell.
std::string Quote(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'')
            out.append("'\\''");
        else
            out.push_back(c);
    }
    out.push_back('\'');
    return out;
}

// A shell command line of these words, each quoted.
std::string ShellLine(const std::vector<std::string>& words) {
    std::string line;
    for (const auto& word : words) {
        if (!line.empty()) line.push_back(' ');
        line.append(Quote(word));
    }
    return line;
}

// Runs `command` under the probe; nullopt (with `error`) when the probe or the command failed.
std::optional<Run> Probe(const std::vector<std::string>& probeOptions,
                         const std::vector<std::string>& command, std::string& error) {
    std::vector<std::string> words{SEATWISE_STARTUP_PROBE};
    words.insert(words.end(), probeOptions.begin(), probeOptions.end());
    words.push_back("--");
    words.insert(words.end(), command.begin(), command.end());
    const std::string line = ShellLine(words);
    std::FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) {
        error = "cannot start the probe";
        return std::nullopt;
    }
    Run run;
    long maxrssKb = -1;
    const int fields = std::fscanf(
        pipe, "wall_ms=%lf marker_ms=%lf maxrss_kb=%ld status=%d cpu_ms=%lf window_cpu_ms=%lf window_ms=%lf",
        &run.wallMs, &run.markerMs, &maxrssKb, &run.status, &run.cpuMs, &run.windowCpuMs, &run.windowMs);
    const int probeStatus = pclose(pipe);
    if (fields != 7 || probeStatus != 0) {
        error = "the probe failed on: " + line;
        return std::nullopt;
    }
    if (run.status != 0) {
        error = "exit status " + std::to_string(run.status) + " from: " + line;
        return std::nullopt;
    }
    run.maxrssMb = static_cast<double>(maxrssKb) / 1024.0;
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The frame size of a benchmark's arguments, as --window takes it.
std::string SizeOf(const benchmark::State& state) {
    return std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
}

std::vector<std::string> Game(const fs::path& dataDir, const std::string& size,
                              std::vector<std::string> extra, bool windowed = false) {
    std::vector<std::string> command;
    // A window on the display when there is one (run under xvfb-run with a screen taller than
    // 2340 for the phone size), else on SDL's dummy video driver, whose 1024 x 768 display
    // shrinks both sizes alike; no sound device: what is measured is the frame loop.
    if (windowed) {
        const char* display = std::getenv("DISPLAY");
        command = {"env", display && *display ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=dummy",
                   "SDL_AUDIODRIVER=dummy"};
    }
    const std::vector<std::string> game{SEATWISE_GAME_BINARY,
                                        "--data-dir",
                                        dataDir.string(),
                                        "--assets",
                                        SEATWISE_BENCH_ASSETS,
                                        "--seed",
                                        "1",
                                        "--now",
                                        kNow,
                                        "--window",
                                        size};
    command.insert(command.end(), game.begin(), game.end());
    if (!windowed) command.push_back("--headless");
    command.insert(command.end(), extra.begin(), extra.end());
    return command;
}

std::vector<std::string> Yardstick() {
    return {SEATWISE_MINIMAL_TEXT,
            (fs::path(SEATWISE_BENCH_ASSETS) / "Font/SeatwiseSans-Regular.otf").string()};
}

// The open panels after a run of `frames` frames, one name a line.
std::string PanelsAfter(const fs::path& dataDir, const std::string& size, int frames) {
    const std::string line =
        ShellLine(Game(dataDir, size, {"--frames", std::to_string(frames), "--print-panels"})) +
        " 2>/dev/null";
    std::string out;
    if (std::FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

// What a pair contributes: the game's figure and the yardstick's.
using Figure = double (*)(const Run&);
double Wall(const Run& r) {
    return r.wallMs;
}
double Marker(const Run& r) {
    return r.markerMs;
}
double Memory(const Run& r) {
    return r.maxrssMb;
}
double Cpu(const Run& r) {
    return r.cpuMs;
}

// Runs yardstick and game in turn (the order alternates), `figure` of each; the iteration time is
// the game's figure in milliseconds (wall figures) or its run's wall time (memory).
void RunPairs(benchmark::State& state, const std::vector<std::string>& probeOptions,
              const std::vector<std::string>& game, Figure gameFigure, Figure yardstickFigure,
              const char* unit, const char* goalName, double goal) {
    const ReturningPlayer& player = ReturningPlayer::Get();
    if (!player.Error().empty()) {
        state.SkipWithError(("the returning player's data folder: " + player.Error()).c_str());
        return;
    }
    std::vector<double> games, yardsticks, ratios;
    std::string error;
    for (auto _ : state) {
        std::optional<Run> g, y;
        if (state.iterations() % 2 == 0) {
            y = Probe({}, Yardstick(), error);
            g = Probe(probeOptions, game, error);
        } else {
            g = Probe(probeOptions, game, error);
            y = Probe({}, Yardstick(), error);
        }
        if (!g || !y) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double gv = gameFigure(*g), yv = yardstickFigure(*y);
        if (gv < 0) {
            state.SkipWithError("the game never logged the line the figure is timed by");
            return;
        }
        games.push_back(gv);
        yardsticks.push_back(yv);
        ratios.push_back(gv / yv);
        state.SetIterationTime((gameFigure == Memory ? g->wallMs : gv) / 1000.0);
    }
    state.counters[std::string("game_") + unit] = Median(games);
    state.counters[std::string("yardstick_") + unit] = Median(yardsticks);
    state.counters["ratio"] = Median(ratios);
    state.counters[goalName] = goal;
}

// The moment the game logs `marker`, from its start; the game is stopped there.
void Milestone(benchmark::State& state, const char* marker, const char* goalName, double goal) {
    RunPairs(state, {"--marker", marker, "--stop-at-marker"},
             Game(ReturningPlayer::Get().Dir(), SizeOf(state), {"--frames", "600"}), Marker, Wall, "ms",
             goalName, goal);
}

// Scene loads are applied at the end of a frame, after it was drawn: S0 is built after the first
// frame (the background colour only), the home scene after the second (the loading screen).
void BM_FirstFrame(benchmark::State& state) {
    Milestone(state, "scene loaded: \"S0\"", "goal_ratio", 3.0);
}
BENCHMARK(BM_FirstFrame)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Args({540, 1170})
    ->Args({1080, 2340});

void BM_LoadingScreenDrawn(benchmark::State& state) {
    Milestone(state, "scene loaded: \"ReadyScene\"", "goal_ratio", 3.0);
}
BENCHMARK(BM_LoadingScreenDrawn)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Args({540, 1170})
    ->Args({1080, 2340});

void BM_HomePanelBuilt(benchmark::State& state) {
    Milestone(state, kHomeMarker, "goal_ms", 100.0);
}
BENCHMARK(BM_HomePanelBuilt)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Args({540, 1170})
    ->Args({1080, 2340});

void BM_PeakMemoryAtHome(benchmark::State& state) {
    const fs::path& dir = ReturningPlayer::Get().Dir();
    // The figure is only honest if the run really ends on the home screen alone.
    if (const std::string panels = PanelsAfter(dir, SizeOf(state), kFramesToHome); panels != "MainPanel\n") {
        state.SkipWithError(
            ("after " + std::to_string(kFramesToHome) + " frames the open panels are: " + panels).c_str());
        return;
    }
    RunPairs(state, {}, Game(dir, SizeOf(state), {"--frames", std::to_string(kFramesToHome)}), Memory, Memory,
             "MiB", "goal_MiB", 60.0);
}
BENCHMARK(BM_PeakMemoryAtHome)
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Args({540, 1170})
    ->Args({1080, 2340});

// Peak memory of a run that plays level 50 through (the test player from the home screen), with
// the home screen's yardstick beside it.
void BM_PeakMemoryInLevel50(benchmark::State& state) {
    const ReturningPlayer& player = ReturningPlayer::AtLevel50();
    if (!player.Error().empty()) return state.SkipWithError(player.Error().c_str());
    std::vector<double> peaks;
    std::string error;
    for (auto _ : state) {
        auto run =
            Probe({}, Game(player.Dir(), SizeOf(state), {"--autoplay", "--autoplay-levels", "1"}), error);
        if (!run) return state.SkipWithError(error.c_str());
        peaks.push_back(run->maxrssMb);
        state.SetIterationTime(run->wallMs / 1000.0);
    }
    state.counters["game_MiB"] = Median(peaks);
    state.counters["goal_MiB"] = 80.0;
}
BENCHMARK(BM_PeakMemoryInLevel50)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Args({540, 1170})
    ->Args({1080, 2340});

// Seconds after the home panel is built before the sample starts: the loading bar's 1.5 s and
// its closing.
constexpr double kSettleSeconds = 2.5;
constexpr double kIdleSeconds = 5.0;

void BM_IdleWindowed(benchmark::State& state) {
    const ReturningPlayer& player = ReturningPlayer::Get();
    if (!player.Error().empty()) return state.SkipWithError(player.Error().c_str());
    std::vector<double> percents;
    std::string error;
    for (auto _ : state) {
        auto run = Probe({"--marker", kHomeMarker, "--sample", std::to_string(kSettleSeconds),
                          std::to_string(kIdleSeconds)},
                         Game(player.Dir(), SizeOf(state), {}, true), error);
        if (!run) return state.SkipWithError(error.c_str());
        if (run->windowMs <= 0) return state.SkipWithError("the home panel was never built");
        percents.push_back(100.0 * run->windowCpuMs / run->windowMs);
        state.SetIterationTime(run->windowCpuMs / 1000.0);
    }
    state.counters["cpu_percent"] = Median(percents);
    state.counters["goal_percent"] = 3.0;
}
BENCHMARK(BM_IdleWindowed)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Args({540, 1170})
    ->Args({1080, 2340});

void BM_IdleHeadless(benchmark::State& state) {
    const ReturningPlayer& player = ReturningPlayer::Get();
    if (!player.Error().empty()) return state.SkipWithError(player.Error().c_str());
    // The same run to the home screen, with and without 5 s (300 steps) more on it.
    const int idleFrames = static_cast<int>(kIdleSeconds * 60);
    std::vector<double> idleMs;
    std::string error;
    for (auto _ : state) {
        auto home =
            Probe({}, Game(player.Dir(), SizeOf(state), {"--frames", std::to_string(kFramesToHome)}), error);
        auto idle = Probe(
            {}, Game(player.Dir(), SizeOf(state), {"--frames", std::to_string(kFramesToHome + idleFrames)}),
            error);
        if (!home || !idle) return state.SkipWithError(error.c_str());
        idleMs.push_back(Cpu(*idle) - Cpu(*home));
        state.SetIterationTime(std::max(idleMs.back(), 0.0) / 1000.0);
    }
    state.counters["idle_cpu_ms"] = Median(idleMs);
    state.counters["cpu_percent_of_5s"] = Median(idleMs) / (kIdleSeconds * 10.0);
}
BENCHMARK(BM_IdleHeadless)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Args({540, 1170})
    ->Args({1080, 2340});

// Peak memory of a new player's monkey run of 300 random events and of 1,500 (the same seed, so the
// first 300 are the same events): the longer run should peak no higher (goal: growth 0).
void BM_MonkeyMemory(benchmark::State& state) {
    std::vector<double> peaks;
    std::string error;
    for (auto _ : state) {
        for (const int events : {300, 1500}) {
            std::string pattern = (fs::temp_directory_path() / "seatwise-monkey-XXXXXX").string();
            if (!mkdtemp(pattern.data())) return state.SkipWithError("mkdtemp failed");
            auto run = Probe({"--timeout", "600"},
                             Game(pattern, SizeOf(state), {"--monkey", std::to_string(events)}), error);
            std::error_code ec;
            fs::remove_all(pattern, ec);
            if (!run) return state.SkipWithError(error.c_str());
            peaks.push_back(run->maxrssMb);
            state.SetIterationTime(run->wallMs / 1000.0);
        }
    }
    state.counters["after_300_MiB"] = peaks[0];
    state.counters["after_1500_MiB"] = peaks[1];
    state.counters["growth_MiB"] = peaks[1] - peaks[0];
    state.counters["goal_growth_MiB"] = 0.0;
}
BENCHMARK(BM_MonkeyMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Args({1080, 2340});

} // namespace

BENCHMARK_MAIN();
