// What explaining a wrong drop costs, and what making a day's puzzle costs.
//
// Explaining: every level is played in a seeded random order; before each right drop, every wrong free
// seat of the person about to be seated is explained. The counters give the cost per explanation for
// the largest level and over all levels (p50, p99, max, in ms).
//
// Making a day: 365 consecutive days from 2027-01-04, as the game makes them, with the time of each day;
// the counters give p50, p99 and max in ms, how many days came out proven, and the mean tier.
#include "game/puzzle/solver/DailyGenerator.h"
#include "game/puzzle/solver/DropExplainer.h"
#include "game/puzzle/solver/LevelSource.h"

#include "engine/platform/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace {
namespace fs = std::filesystem;
using namespace game::solver;
using Clock = std::chrono::steady_clock;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();
const std::string kLevels = (kSource / "content" / "levels").string();

std::vector<LevelFile> AllLevels() {
    std::vector<LevelFile> out;
    for (const char* set : {"main", "story", "daily"})
        for (const auto& entry : fs::directory_iterator(fs::path(kLevels) / set))
            out.push_back(LevelSource::LoadLevel(entry.path().string(), kLevels + "/scenes"));
    return out;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// This thread's processor time in ms: on a machine shared with other work, what the wall clock
// cannot tell apart from waiting.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void Percentiles(benchmark::State& state, std::vector<double> ms, const std::string& prefix = "") {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters[prefix + "p50_ms"] = ms[ms.size() / 2];
    state.counters[prefix + "p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters[prefix + "max_ms"] = ms.back();
    if (prefix.empty()) state.counters["samples"] = static_cast<double>(ms.size());
}

// One seeded play of `level`, timing the explanation of every wrong drop on the way.
void PlayExplaining(const Puzzle& puzzle, std::uint64_t seed, std::vector<double>& ms) {
    engine::Random random(seed);
    std::vector<std::pair<int, int>> seated;
    std::vector<int> open;
    for (const Person& p : puzzle.persons) {
        if (p.given)
            seated.emplace_back(p.number, p.number);
        else
            open.push_back(p.number);
    }
    random.Shuffle(open);
    for (int person : open) {
        for (int seat = 1; seat <= puzzle.map.SeatCount(); ++seat) {
            if (seat == person ||
                std::any_of(seated.begin(), seated.end(), [&](auto& s) { return s.second == seat; }))
                continue;
            const auto start = Clock::now();
            benchmark::DoNotOptimize(DropExplainer::Explain(puzzle, seated, person, seat));
            ms.push_back(Ms(Clock::now() - start));
        }
        seated.emplace_back(person, person);
    }
}

void BM_ExplainWrongDropsLargest(benchmark::State& state) {
    const auto all = AllLevels();
    const LevelFile& largest = *std::max_element(all.begin(), all.end(), [](auto& a, auto& b) {
        return std::pair(a.puzzle.PersonCount(), a.puzzle.clues.size()) <
               std::pair(b.puzzle.PersonCount(), b.puzzle.clues.size());
    });
    std::vector<double> ms;
    std::uint64_t seed = 1;
    for (auto _ : state)
        PlayExplaining(largest.puzzle, seed++, ms);
    Percentiles(state, ms);
    state.SetLabel(largest.mapName);
}
BENCHMARK(BM_ExplainWrongDropsLargest)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExplainWrongDropsAllLevels(benchmark::State& state) {
    const auto all = AllLevels();
    std::vector<double> ms;
    for (auto _ : state)
        for (const auto& level : all)
            PlayExplaining(level.puzzle, 7, ms);
    Percentiles(state, ms);
    state.SetLabel(std::to_string(all.size()) + " levels");
}
BENCHMARK(BM_ExplainWrongDropsAllLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MakeAYearOfDays(benchmark::State& state) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(kLevels) / "scenes"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<DailyRoom> rooms;
    for (const auto& f : files) {
        SceneFile scene = LevelSource::LoadScene(f.string());
        rooms.push_back({scene.name, "Room_" + scene.name, 0, scene.map});
    }
    const auto portraits = PortraitAssigner::ReadFolders((kSource / "assets").string());
    std::vector<double> ms, cpu;
    int proven = 0, tiers = 0;
    for (auto _ : state) {
        CalendarDay day = *CalendarDay::Parse("2027-01-04");
        for (int i = 0; i < 365; ++i, day = day.Next()) {
            std::string why;
            const auto start = Clock::now();
            const double cpuStart = CpuMs();
            auto made = DailyGenerator::Make(day, rooms, portraits, DailyBudget{}, why);
            ms.push_back(Ms(Clock::now() - start));
            cpu.push_back(CpuMs() - cpuStart);
            if (made) ++proven, tiers += made->rating.tier;
        }
    }
    Percentiles(state, ms);
    Percentiles(state, cpu, "cpu_");
    state.counters["proven"] = proven;
    state.counters["mean_tier"] = proven ? static_cast<double>(tiers) / proven : 0;
}
BENCHMARK(BM_MakeAYearOfDays)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
