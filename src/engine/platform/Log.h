#pragma once
// Process log: levelled lines to stderr and to seatwise.log in the state
// directory. Thread-safe, so callbacks from other threads may log too.
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    // Opens (appends to) the log file; until called, lines go to stderr only.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // Lines below this level are dropped (default Info; Debug with --verbose).
    static void SetMinLevel(LogLevel level);
    // Whether stderr gets lines at all (tests turn it down to keep output short).
    static void SetStderrLevel(LogLevel level);
    static void Write(LogLevel level, std::string_view message);
    // How many lines of each level were written since start (or ResetCounts).
    static std::uint64_t Count(LogLevel level);
    static void ResetCounts();
    // One observer, for tests and the monkey: sees every line that passes the level filter.
    using Observer = std::function<void(LogLevel, std::string_view)>;
    static void SetObserver(Observer observer);
};

template <typename... Args> void LogDebug(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args> void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args> void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args> void LogError(fmt::format_string<Args...> f, Args&&... args) {
    Log::Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

} // namespace engine
