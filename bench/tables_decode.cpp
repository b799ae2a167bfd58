// Decoding the tables file, measured against a plain copy of its bytes, and a
// process's first decode against its warm decodes. The tables file is made
// here: 5,000 rows shaped like the game's (levels, maps, clues with lists and
// Chinese texts, names).
//
//   bench_tables_decode                 both measurements, with the ratios
//   bench_tables_decode --first FILE    (internal) one fresh-process sample
#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "game/config/TablesFile.h"
#include "game/model/WorldInfo.h"
#include "game/model/WorldModel.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <google/protobuf/arena.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
// Thread CPU time: the machines that run this are shared, and a single-threaded
// decode's CPU time (page faults included) does not count time spent preempted.
double ThreadCpuNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

constexpr int kLevels = 1000, kMaps = 1000, kClues = 2000, kNames = 993, kDays = 7; // 5,000 rows
constexpr int kRows = kLevels + kMaps + kClues + kNames + kDays;

// Generated without touching the protobuf classes, so that a fresh process's
// first decode really is the first use of them.
class Writer {
public:
    void Tag(int field, int type) {
        Varint(static_cast<std::uint64_t>(field) << 3 | static_cast<unsigned>(type));
    }
    void Varint(std::uint64_t v) {
        do {
            const std::uint8_t b = v & 0x7F;
            v >>= 7;
            out.push_back(v ? b | 0x80 : b);
        } while (v);
    }
    void Int(int field, std::int32_t v) {
        Tag(field, 0);
        Varint(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    void Float(int field, float v) {
        Tag(field, 5);
        std::uint8_t b[4];
        std::memcpy(b, &v, 4);
        out.insert(out.end(), b, b + 4);
    }
    void Text(int field, const std::string& s) {
        Tag(field, 2);
        Varint(s.size());
        out.insert(out.end(), s.begin(), s.end());
    }
    void Row(int table, const Writer& row) {
        Tag(table, 2);
        Varint(row.out.size());
        out.insert(out.end(), row.out.begin(), row.out.end());
    }
    Bytes out;
};

Bytes MakeTablesFile() {
    Writer root;
    for (int i = 1; i <= kLevels; ++i) {
        Writer r;
        r.Int(1, i);
        r.Int(2, i);
        root.Row(10, r);
    }
    for (int i = 1; i <= kMaps; ++i) {
        Writer r;
        r.Int(1, i);
        r.Text(2, fmt::format("Map_{}", i));
        r.Int(3, i % 4 == 0);
        r.Float(4, i % 4 == 0 ? 120.0f : 0.0f);
        root.Row(11, r);
    }
    for (int i = 0; i < kClues; ++i) {
        Writer r;
        r.Int(1, i / 2 + 1);
        r.Int(2, i % 2 + 1);
        r.Text(3, i % 2 ? "*坐在*的左手边，靠近窗户" : "*和*不在同一排");
        for (int p : {1, 2})
            r.Int(4, p + i % 3);
        for (int p : {1, 2})
            r.Int(5, p + i % 3);
        root.Row(7, r);
    }
    for (int i = 1; i <= kNames; ++i) {
        Writer r;
        r.Int(1, i);
        r.Int(2, i % 5 + 1);
        r.Text(3, i % 2 ? "小明" : "晓雪");
        root.Row(12, r);
    }
    for (int i = 1; i <= kDays; ++i) {
        Writer r;
        r.Int(1, i);
        r.Int(2, i);
        r.Float(3, 0.3f);
        r.Float(3, 0.6f);
        root.Row(2, r);
    }
    return root.out;
}

const Bytes& TablesFile() {
    static const Bytes bytes = MakeTablesFile();
    return bytes;
}

double DecodeNanoseconds(const Bytes& bytes) {
    std::string error;
    const double start = ThreadCpuNanoseconds();
    auto data = seatwise::TablesFile::Decode(bytes, error);
    const double end = ThreadCpuNanoseconds();
    if (!data || data->m_infodata_size() != kClues) {
        std::fprintf(stderr, "decode failed: %s\n", error.c_str());
        std::exit(1);
    }
    return end - start;
}

void BM_CopyBytes(benchmark::State& state) {
    const Bytes& bytes = TablesFile();
    for (auto _ : state) {
        Bytes copy(bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyBytes);

void BM_Decode(benchmark::State& state) {
    const Bytes& bytes = TablesFile();
    std::string error;
    for (auto _ : state) {
        auto data = seatwise::TablesFile::Decode(bytes, error);
        benchmark::DoNotOptimize(data.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_Decode);

// The library's parse alone (same arena use, no text check): the share of the
// decode that the text check takes.
void BM_ParseOnly(benchmark::State& state) {
    const Bytes& bytes = TablesFile();
    for (auto _ : state) {
        google::protobuf::Arena arena;
        auto* data = google::protobuf::Arena::CreateMessage<seatwise::tables::GameConfigurations>(&arena);
        benchmark::DoNotOptimize(data->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    }
}
BENCHMARK(BM_ParseOnly);

// What start-up does with the tables: decode, then build the world's models
// (levels with their maps and clues, chapters, names, skins) from them.
void BM_DecodeAndBuildWorld(benchmark::State& state) {
    const Bytes& bytes = TablesFile();
    std::string error;
    for (auto _ : state) {
        auto data = seatwise::TablesFile::Decode(bytes, error);
        auto info = std::make_shared<seatwise::WorldInfo>();
        info->InitDefault();
        seatwise::WorldModel world(info, data);
        world.InitData();
        benchmark::DoNotOptimize(world.LevelCount());
    }
}
BENCHMARK(BM_DecodeAndBuildWorld);

// Keeps the CPU time per iteration of every benchmark run, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// Child mode: one fresh process decodes once, then warm; prints both in ns.
int FirstDecodeChild(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const double first = DecodeNanoseconds(bytes);
    std::vector<double> warm;
    for (int i = 0; i < 31; ++i)
        warm.push_back(DecodeNanoseconds(bytes));
    std::nth_element(warm.begin(), warm.begin() + warm.size() / 2, warm.end());
    std::printf("%.0f %.0f\n", first, warm[warm.size() / 2]);
    return 0;
}

// Runs the child mode in fresh processes and reports the median ratio.
void FirstVersusWarm() {
    const auto file =
        std::filesystem::temp_directory_path() / fmt::format("seatwise-bench-{}.bytes", ::getpid());
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(TablesFile().data()),
                  static_cast<std::streamsize>(TablesFile().size()));
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> ratios, firsts, warms;
    for (int i = 0; i < 7; ++i) {
        const std::string command = fmt::format("'{}' --first '{}'", self, file.string());
        FILE* pipe = ::popen(command.c_str(), "r");
        double first = 0, warm = 0;
        if (!pipe || std::fscanf(pipe, "%lf %lf", &first, &warm) != 2 || warm <= 0) {
            std::fprintf(stderr, "fresh-process sample %d failed\n", i);
            if (pipe) ::pclose(pipe);
            continue;
        }
        ::pclose(pipe);
        firsts.push_back(first);
        warms.push_back(warm);
        ratios.push_back(first / warm);
    }
    std::filesystem::remove(file);
    if (ratios.empty()) return;
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    std::printf("first decode in a fresh process: %.1f us, warm decode: %.1f us (medians of %zu processes)\n",
                median(firsts) / 1000, median(warms) / 1000, ratios.size());
    std::printf("first / warm = %.2fx (goal: within 2.5x)\n", median(ratios));
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    if (argc == 3 && std::strcmp(argv[1], "--first") == 0) return FirstDecodeChild(argv[2]);

    std::printf("tables file: %zu bytes, %d rows\n", TablesFile().size(), kRows);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto& t = reporter.times;
    if (t.contains("BM_CopyBytes") && t.contains("BM_Decode"))
        std::printf("decode / copy = %.1fx (goal: within 100x)\n", t["BM_Decode"] / t["BM_CopyBytes"]);
    if (t.contains("BM_CopyBytes") && t.contains("BM_ParseOnly"))
        std::printf("parse without the text check / copy = %.1fx\n", t["BM_ParseOnly"] / t["BM_CopyBytes"]);
    if (t.contains("BM_CopyBytes") && t.contains("BM_DecodeAndBuildWorld"))
        std::printf("decode and build the world / copy = %.1fx\n",
                    t["BM_DecodeAndBuildWorld"] / t["BM_CopyBytes"]);
    FirstVersusWarm();
    return 0;
}
