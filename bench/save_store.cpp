// What one autosave costs: both records (about 2 KB and 8 KB) saved in one
// transaction through the save store, against write() + fsync() of the same
// bytes to a plain file. Prints the median and p99 of each and their ratios
// after the run.
//
//   bench_save_store [--dir=<folder on the device under test>] [benchmark flags]
//
// The folder decides what fsync costs; the default is the system temp folder.
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path gDir;
std::map<std::string, std::vector<double>> gSamples; // microseconds per save, last run

std::string Payload(std::size_t size, std::uint64_t seed) {
    engine::Random random(seed);
    std::string bytes(size, ' ');
    for (char& c : bytes)
        c = static_cast<char>('!' + random.Below(94)); // printable, like JSON records
    return bytes;
}

const std::string kCalendar = Payload(2 * 1024, 1);
const std::string kPlayer = Payload(8 * 1024, 2);

// Every save carries a new counter, as real records do: SQLite skips writing
// a value identical to the stored one, which would make saving look free.
void Stamp(char* record, std::uint64_t counter) {
    std::snprintf(record, 21, "%020llu", static_cast<unsigned long long>(counter));
    record[20] = ',';
}

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

// Microseconds one call of `save` took, or a negative number when it failed.
template <typename SaveOnce> double TimeOne(SaveOnce&& save) {
    auto start = std::chrono::steady_clock::now();
    if (!save()) return -1.0;
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

const char* const kWays[] = {"save store", "rewrite", "in place"};

// The ways take turns within one run, so all meet the same disk: a device
// busy with other work moves every figure, not their ratios. Two plain
// writes: "rewrite" truncates and writes the file as a file-based save does,
// "in place" overwrites the same blocks, the cheapest write()+fsync() there is.
void BM_SaveStoreVsPlainWrite(benchmark::State& state) {
    std::string error;
    auto store = engine::SaveStore::Open(gDir / "bench-save.db", error);
    std::string rewritePath = (gDir / "bench-rewrite.bin").string();
    int fd = open((gDir / "bench-in-place.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!store || fd < 0) {
        state.SkipWithError(store ? "cannot create the plain file" : error.c_str());
        if (fd >= 0) close(fd);
        return;
    }
    std::vector<std::pair<std::string, std::string>> records = {{"GameInfo", kCalendar},
                                                                {"PlayerInfo", kPlayer}};
    std::string bytes = kCalendar + kPlayer;
    auto whole = [&](int file) {
        return write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
               fsync(file) == 0;
    };
    std::function<bool()> saves[] = {
        [&] { return store->SaveMany(records); },
        [&] {
            int file = open(rewritePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            bool ok = file >= 0 && whole(file);
            if (file >= 0) close(file);
            return ok;
        },
        [&] { return lseek(fd, 0, SEEK_SET) == 0 && whole(fd); },
    };
    for (const char* way : kWays)
        gSamples[way].clear();
    std::uint64_t counter = 0;
    for (auto _ : state) {
        ++counter;
        Stamp(records[0].second.data(), counter);
        Stamp(records[1].second.data(), counter);
        Stamp(bytes.data(), counter);
        Stamp(bytes.data() + kCalendar.size(), counter);
        double total = 0;
        for (std::size_t turn = 0; turn < 3; ++turn) {
            std::size_t way = (turn + counter) % 3;
            double took = TimeOne(saves[way]);
            if (took < 0) {
                state.SkipWithError("a save failed");
                break;
            }
            gSamples[kWays[way]].push_back(took);
            total += took;
        }
        state.SetIterationTime(total / 1e6);
    }
    close(fd);
    const auto& storeSamples = gSamples["save store"];
    state.counters["store_median_us"] = Percentile(storeSamples, 0.5);
    state.counters["median_vs_rewrite"] =
        Percentile(storeSamples, 0.5) / Percentile(gSamples["rewrite"], 0.5);
    state.counters["median_vs_in_place"] =
        Percentile(storeSamples, 0.5) / Percentile(gSamples["in place"], 0.5);
}

BENCHMARK(BM_SaveStoreVsPlainWrite)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(4.0);

void PrintSummary() {
    const auto& store = gSamples["save store"];
    if (store.empty()) return;
    std::printf("\n%-12s %9s %10s %10s %15s %12s\n", "", "samples", "median us", "p99 us", "store/it median",
                "store/it p99");
    for (const char* way : kWays) {
        const auto& s = gSamples[way];
        if (s.empty()) return;
        std::printf("%-12s %9zu %10.1f %10.1f %14.2fx %11.2fx\n", way, s.size(), Percentile(s, 0.5),
                    Percentile(s, 0.99), Percentile(store, 0.5) / Percentile(s, 0.5),
                    Percentile(store, 0.99) / Percentile(s, 0.99));
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    std::string dir;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--dir=", 0) == 0) {
            dir = arg.substr(6);
        } else {
            args.push_back(argv[i]);
        }
    }
    gDir = dir.empty() ? fs::temp_directory_path() / "seatwise-bench-save" : fs::path(dir);
    fs::remove_all(gDir / "bench-save.db");
    fs::remove(gDir / "bench-save.db-wal");
    fs::remove(gDir / "bench-save.db-shm");
    fs::create_directories(gDir);
    std::printf("files in %s\n", gDir.c_str());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
