// The funnel report over 1,000,000 analytics lines: 4,000 synthesised players'
// files of 250 lines each (level starts and ends with retries, revivals and
// advert events between them, one unreadable line in a thousand), read into
// the in-memory database and reported as `seatwise-analytics funnel` does.
#include "Funnel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

constexpr int kPlayers = 4000;
constexpr int kLinesPerPlayer = 250;

// A small fixed generator: the same files on every machine.
struct Lcg {
    std::uint64_t state;
    std::uint32_t Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    }
    bool Chance(int percent) { return Next() % 100 < static_cast<std::uint32_t>(percent); }
};

void WritePlayer(const fs::path& file, std::uint64_t seed) {
    Lcg rng{seed};
    std::ofstream out(file);
    int level = 1, lines = 0;
    auto line = [&](const std::string& text) {
        if (lines >= kLinesPerPlayer) return;
        ++lines;
        out << (rng.Next() % 1000 == 0 ? text.substr(0, text.size() / 2) : text) << '\n';
    };
    auto level_event = [&](const char* event, const char* result) {
        std::string text = std::string("{\"event\":\"") + event + "\",\"parameters\":{\"number\":\"" +
                           std::to_string(level) + "\"";
        if (result) text += std::string(",\"result\":\"") + result + "\"";
        line(text + "}}");
    };
    while (lines < kLinesPerPlayer) {
        level_event("levelstart", nullptr);
        // Later levels are harder: the chance to win an attempt falls from 90 % to 40 %.
        const int winChance = 90 - std::min(50, level);
        if (rng.Chance(winChance)) {
            level_event("levelend", "true");
            level = level % 50 + 1;
        } else if (rng.Chance(60)) {
            level_event("levelend", "false");
            if (rng.Chance(30)) { // revived by an advert, then won
                line("{\"event\":\"adclick\",\"parameters\":{\"placement\":\"addhp\"}}");
                line("{\"event\":\"adsuccess\",\"parameters\":{\"placement\":\"addhp\"}}");
                level_event("levelend", "true");
                level = level % 50 + 1;
            }
        } // else: left the level unfinished
    }
}

const fs::path& Files() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / "seatwise-bench-funnel";
        fs::remove_all(d);
        fs::create_directories(d);
        for (int p = 0; p < kPlayers; ++p)
            WritePlayer(d / ("player" + std::to_string(p) + ".jsonl"), p + 1);
        return d;
    }();
    return dir;
}

void BM_FunnelOfAMillionLines(benchmark::State& state) {
    analytics::FunnelOptions options;
    for (int p = 0; p < kPlayers; ++p)
        options.files.push_back(Files() / ("player" + std::to_string(p) + ".jsonl"));
    options.quiet = true;
    std::string summary;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (analytics::RunFunnel(options, out, err) != 0) state.SkipWithError(err.str().c_str());
        summary = out.str();
    }
    state.SetLabel(summary.substr(0, summary.find('\n')));
    state.counters["lines/s"] =
        benchmark::Counter(double(kPlayers) * kLinesPerPlayer, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FunnelOfAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
