// Solver speed: proving the largest level unique, checking all content, and
// generating one level on the 20-seat cinema.
#include "game/puzzle/solver/ClueGenerator.h"
#include "game/puzzle/solver/DeductionSolver.h"
#include "game/puzzle/solver/ExhaustiveSearch.h"
#include "game/puzzle/solver/LevelChecker.h"
#include "game/puzzle/solver/LevelSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {
namespace fs = std::filesystem;
using namespace game::solver;

// The level sources sit beside this file in the source tree.
const std::string kLevels = (fs::path(__FILE__).parent_path().parent_path() / "content" / "levels").string();

// Reads each level from disk again on every call, so callers load before their timed loop. The
// order within a set is whatever directory_iterator yields, which the standard leaves unspecified.
std::vector<LevelFile> AllLevels() {
    std::vector<LevelFile> out;
    for (const char* set : {"main", "story", "daily"})
        for (const auto& entry : fs::directory_iterator(fs::path(kLevels) / set))
            out.push_back(LevelSource::LoadLevel(entry.path().string(), kLevels + "/scenes"));
    return out;
}

// Loaded on the first call and kept in a function-local static, so the returned reference stays
// valid for later callers. At least one level must exist, as the result of max_element is
// dereferenced.
const LevelFile& Largest() {
    static const LevelFile largest = [] {
        auto all = AllLevels();
        return *std::max_element(all.begin(), all.end(), [](const LevelFile& a, const LevelFile& b) {
            // People count first and clues only break ties: 20 people with 25 clues outrank 19
            // with 40.
            return std::pair(a.puzzle.PersonCount(), a.puzzle.clues.size()) <
                   std::pair(b.puzzle.PersonCount(), b.puzzle.clues.size());
        });
    }();
    return largest;
}

void BM_SearchProvesLargestUnique(benchmark::State& state) {
    // Fetched ahead of the loop, so loading the levels is not timed.
    const Puzzle& p = Largest().puzzle;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExhaustiveSearch(p).Count(2).count);
    state.SetLabel(Largest().mapName);
}
BENCHMARK(BM_SearchProvesLargestUnique)->Unit(benchmark::kMillisecond);

void BM_DeductionSolvesLargest(benchmark::State& state) {
    const Puzzle& p = Largest().puzzle;
    // A new solver per iteration, so its construction is part of the figure.
    for (auto _ : state)
        benchmark::DoNotOptimize(DeductionSolver(p).Solve(4).Solved());
}
BENCHMARK(BM_DeductionSolvesLargest)->Unit(benchmark::kMillisecond);

void BM_CheckAllContent(benchmark::State& state) {
    const auto all = AllLevels();
    // One iteration is a pass over all levels; divide by the count in the label for a per-level
    // time.
    for (auto _ : state)
        for (const auto& level : all)
            benchmark::DoNotOptimize(LevelChecker::Check(level.puzzle).Passed());
    state.SetLabel(std::to_string(all.size()) + " levels");
}
BENCHMARK(BM_CheckAllContent)->Unit(benchmark::kMillisecond);

void BM_GenerateCinemaLevel(benchmark::State& state) {
    const SceneFile scene = LevelSource::LoadScene(kLevels + "/scenes/cinema.json");
    // Iteration n uses seed n, so the 20 fixed iterations meet seeds 1 to 20 in each run and stay
    // comparable.
    std::uint64_t seed = 1;
    for (auto _ : state) {
        engine::Random random(seed++);
        Puzzle p;
        p.map = scene.map;
        const UnitType kinds[] = {UnitType::男,   UnitType::女,   UnitType::猫,   UnitType::狗,
                                  UnitType::老奶, UnitType::男孩, UnitType::女孩, UnitType::老头};
        for (int i = 0; i < scene.map.SeatCount(); ++i) {
            Person person;
            person.number = i + 1;
            // The bound must match the length of kinds.
            person.kind = kinds[random.Below(8)];
            // With 20 seats, i = 0 and 10 qualify: persons 1 and 11.
            person.given = i % 10 == 0;
            p.persons.push_back(person);
        }
        std::string why;
        // A generation that yields no level is timed like one that does; the reason in why is not
        // reported.
        benchmark::DoNotOptimize(ClueGenerator(p, random).Generate(GeneratorOptions{}, why).has_value());
    }
}
BENCHMARK(BM_GenerateCinemaLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
