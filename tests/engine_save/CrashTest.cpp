// Kills a process that is saving, at random moments, and checks what a
// restart would find. A second, deliberately naive writer runs through the
// same harness to show that the harness does catch a writer that loses or
// tears data. SEATWISE_CRASH_KILLS=1000 raises the number of kills (default 200).
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"

#include "RawDatabase.h"
#include "TempFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCalendarSize = 2 * 1024; // about the size of the two saved records
constexpr std::size_t kPlayerSize = 8 * 1024;
constexpr std::uint64_t kMaxKillDelayUs = 25'000;

int KillBudget() {
    const char* env = std::getenv("SEATWISE_CRASH_KILLS");
    int kills = env ? std::atoi(env) : 0;
    return kills > 0 ? kills : 200;
}

// A value that carries its save's sequence number and a body derived from it,
// so a torn or mixed value cannot pass for a whole one.
std::string MakeValue(std::uint64_t seq, std::size_t size, char tag) {
    std::string value = fmt::format("{}:{:020}:", tag, seq);
    for (std::size_t i = value.size(); i < size; ++i)
        value.push_back(static_cast<char>('a' + (seq * 7 + i) % 26));
    return value;
}

std::optional<std::uint64_t> ParseValue(std::string_view value, std::size_t size, char tag) {
    if (value.size() != size || value[0] != tag || value[1] != ':') return std::nullopt;
    std::uint64_t seq = 0;
    auto [end, ec] = std::from_chars(value.data() + 2, value.data() + 22, seq);
    if (ec != std::errc() || end != value.data() + 22 || MakeValue(seq, size, tag) != value)
        return std::nullopt;
    return seq;
}

// What a restart finds on disk: the sequence number of the stored save (0 for
// none yet), or a problem.
struct Snapshot {
    std::uint64_t seq = 0;
    std::string problem;
};

Snapshot FromValues(const std::optional<std::string>& calendar, const std::optional<std::string>& player) {
    if (!calendar && !player) return {};
    if (!calendar || !player) return {0, "only one of the two values is stored"};
    auto a = ParseValue(*calendar, kCalendarSize, 'G');
    auto b = ParseValue(*player, kPlayerSize, 'P');
    if (!a || !b) return {0, fmt::format("a torn value ({} and {} bytes)", calendar->size(), player->size())};
    if (*a != *b) return {0, fmt::format("the values come from different saves ({} and {})", *a, *b)};
    return {*a, ""};
}

void ReportSaved(int fd, std::uint64_t seq) {
    if (write(fd, &seq, sizeof seq) != sizeof seq) _exit(5);
}

class CrashWriter {
public:
    virtual ~CrashWriter() = default;
    // In the child: saves both values with rising sequence numbers from
    // `first`, writing each one to `report` after its save returned. Never returns.
    virtual void Run(const fs::path& dir, std::uint64_t first, int report) = 0;
    virtual Snapshot Inspect(const fs::path& dir) = 0;
};

class StoreWriter : public CrashWriter {
public:
    void Run(const fs::path& dir, std::uint64_t first, int report) override {
        std::string error;
        auto store = SaveStore::Open(dir / "save.db", error);
        if (!store) _exit(3);
        for (std::uint64_t seq = first;; ++seq) {
            if (!store->SaveMany({{"GameInfo", MakeValue(seq, kCalendarSize, 'G')},
                                  {"PlayerInfo", MakeValue(seq, kPlayerSize, 'P')}}))
                _exit(4);
            ReportSaved(report, seq);
        }
    }

    Snapshot Inspect(const fs::path& dir) override {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                return {0, "the store found its own file damaged and set it aside"};
        }
        if (!fs::exists(dir / "save.db")) return {};
        RawDatabase raw(dir / "save.db");
        if (std::string check = raw.IntegrityCheck(); check != "ok") return {0, "integrity check: " + check};
        const std::string query = "SELECT value FROM save_entries WHERE key = ?1";
        return FromValues(raw.Text(query, "GameInfo"), raw.Text(query, "PlayerInfo"));
    }
};

// Truncates and rewrites one plain file: what the store must not be.
class NaiveWriter : public CrashWriter {
public:
    void Run(const fs::path& dir, std::uint64_t first, int report) override {
        const std::string path = (dir / "save.txt").string();
        for (std::uint64_t seq = first;; ++seq) {
            int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) _exit(3);
            std::string a = MakeValue(seq, kCalendarSize, 'G'), b = MakeValue(seq, kPlayerSize, 'P');
            if (write(fd, a.data(), a.size()) != static_cast<ssize_t>(a.size()) ||
                write(fd, b.data(), b.size()) != static_cast<ssize_t>(b.size()))
                _exit(4);
            close(fd);
            ReportSaved(report, seq);
        }
    }

    Snapshot Inspect(const fs::path& dir) override {
        if (!fs::exists(dir / "save.txt")) return {};
        std::ifstream in(dir / "save.txt", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.size() != kCalendarSize + kPlayerSize)
            return {0, fmt::format("a torn file of {} bytes", bytes.size())};
        return FromValues(bytes.substr(0, kCalendarSize), bytes.substr(kCalendarSize));
    }
};

struct CrashRun {
    int kills = 0;
    int killsAfterASave = 0; // kills that landed once the child had saved at least once
    std::uint64_t lastReported = 0;
    std::string problem; // the first failure found, empty if none
};

// Reads every sequence number the child reported; the pipe is closed once it is dead.
std::uint64_t DrainReports(int fd, bool& any) {
    std::uint64_t last = 0, seq = 0;
    any = false;
    while (read(fd, &seq, sizeof seq) == sizeof seq) {
        last = std::max(last, seq);
        any = true;
    }
    return last;
}

std::string CheckAfterKill(CrashWriter& writer, const fs::path& dir, int status, std::uint64_t lastReported,
                           std::uint64_t& next) {
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return fmt::format("the writer stopped by itself (wait status {})", status);
    Snapshot found = writer.Inspect(dir);
    if (!found.problem.empty()) return found.problem;
    if (found.seq < lastReported)
        return fmt::format("save {} was reported finished but the file holds save {}", lastReported,
                           found.seq);
    // At most the one save in flight may be there unreported.
    if (found.seq > std::max(next, lastReported + 1))
        return fmt::format("save {} was never written", found.seq);
    next = std::max(found.seq, lastReported) + 1;
    return {};
}

// Starts the writer, kills it at a random moment, inspects; repeats until a
// failure or the budget is spent.
CrashRun KillRepeatedly(CrashWriter& writer, const fs::path& dir, int budget, Random& random) {
    CrashRun run;
    std::uint64_t next = 1;
    while (run.kills < budget && run.problem.empty()) {
        int fds[2];
        if (pipe(fds) != 0) {
            run.problem = "pipe failed";
            break;
        }
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            writer.Run(dir, next, fds[1]);
            _exit(0);
        }
        close(fds[1]);
        // Half of the kills first wait for the child's first finished save, so that a slow or
        // loaded machine still kills writers in the middle of saving; the others land anywhere
        // from start-up on.
        std::uint64_t first = 0;
        const bool waited = random.Below(2) == 0 && read(fds[0], &first, sizeof first) == sizeof first;
        usleep(static_cast<useconds_t>(random.Below(kMaxKillDelayUs)));
        kill(pid, SIGKILL);
        bool saved = false;
        std::uint64_t reported = std::max(first, DrainReports(fds[0], saved));
        saved = saved || waited;
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ++run.kills;
        if (saved) ++run.killsAfterASave;
        run.lastReported = std::max(run.lastReported, reported);
        std::string problem = CheckAfterKill(writer, dir, status, run.lastReported, next);
        if (!problem.empty()) run.problem = fmt::format("after kill {}: {}", run.kills, problem);
    }
    return run;
}

} // namespace

TEST(SaveCrash, StoreKeepsTheLastReportedSaveWhole) {
    TempFolder dir;
    StoreWriter writer;
    Random random(Random::EntropySeed());
    const int budget = KillBudget();
    CrashRun run = KillRepeatedly(writer, dir.Path(), budget, random);
    EXPECT_EQ(run.problem, "") << "seed " << random.SeedValue();
    EXPECT_EQ(run.kills, budget);
    // The run proves something only if most kills hit a child that was saving.
    EXPECT_GE(run.killsAfterASave, budget / 10) << "saves too slow for the kill window";
    EXPECT_GE(run.lastReported, static_cast<std::uint64_t>(run.killsAfterASave));
    std::cout << "[ crash    ] " << run.kills << " kills, " << run.killsAfterASave << " after a save, "
              << run.lastReported << " saves reported\n";
}

TEST(SaveCrash, HarnessCatchesANaiveWriter) {
    TempFolder dir;
    NaiveWriter writer;
    Random random(Random::EntropySeed());
    CrashRun run = KillRepeatedly(writer, dir.Path(), KillBudget(), random);
    EXPECT_NE(run.problem, "") << "the harness never caught the naive writer in " << run.kills << " kills";
    std::cout << "[ crash    ] naive writer caught " << run.problem << "\n";
}
