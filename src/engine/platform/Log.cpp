/*
 * Filters, formats and writes log lines to stderr, an optional file and one observer. The calls
 * share one state object, whose settings and file are used under its mutex, while the counters are
 * atomic so that they can be read and reset without it. A line must pass the minimum level before
 * it is counted and written; the stderr level then limits stderr alone, so the file can hold more
 * than the terminal shows.
 */
#include "engine/platform/Log.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel minLevel = LogLevel::Info;
    LogLevel stderrLevel = LogLevel::Debug;
    Log::Observer observer;
    std::array<std::atomic<std::uint64_t>, 4> counts{};
};

// Built on the first call, so a line logged during static initialisation still finds a ready
// state.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The remainder keeps the part below a second: 1234007 ms leaves 7, which the format pads to
    // "007".
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return fmt::format("{}.{:03}", buf, ms);
}

} // namespace

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetMinLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minLevel = level;
}

void Log::SetStderrLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // Copied under the lock but called after its release: the mutex is not recursive, so an
    // observer that logs would otherwise deadlock.
    Observer observer;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minLevel) return;
        s.counts[static_cast<int>(level)]++;
        std::string line = fmt::format("{} [{}] {}\n", Timestamp(), LevelName(level), message);
        if (level >= s.stderrLevel) std::fputs(line.c_str(), stderr);
        if (s.file) {
            std::fputs(line.c_str(), s.file);
            // Flushed line by line, so an abrupt end of the process does not lose lines still in
            // the stdio buffer.
            std::fflush(s.file);
        }
        observer = s.observer;
    }
    if (observer) observer(level, message);
}

std::uint64_t Log::Count(LogLevel level) {
    return State().counts[static_cast<int>(level)].load();
}

void Log::ResetCounts() {
    for (auto& c : State().counts)
        c = 0;
}

void Log::SetObserver(Observer observer) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.observer = std::move(observer);
}

} // namespace engine
