/*
 * Works out the four folders and tests that three of them can be used. Resolve only builds paths
 * and creates nothing; Prepare then creates each folder and writes to it, stopping at the first
 * one that fails.
 */
#include "engine/platform/Paths.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// Without an absolute HOME the fallback folders land below the system's temporary directory.
fs::path Home() {
    if (auto home = AbsoluteEnv("HOME")) return *home;
    return fs::temp_directory_path();
}

fs::path XdgDir(const char* variable, const char* fallbackBelowHome) {
    if (auto dir = AbsoluteEnv(variable)) return *dir / "seatwise";
    return Home() / fallbackBelowHome / "seatwise";
}

std::string PrepareOne(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return fmt::format("cannot create folder {}: {}", dir.string(), ec.message());
    if (!fs::is_directory(dir, ec)) return fmt::format("{} is not a folder", dir.string());
    // A real write is tried, since a folder can exist and still refuse new files.
    fs::path probe = dir / ".seatwise-write-probe";
    {
        std::ofstream out(probe, std::ios::trunc);
        if (!out || !(out << "ok") || !out.flush()) {
            return fmt::format("cannot write in folder {}", dir.string());
        }
    }
    fs::remove(probe, ec);
    return {};
}

} // namespace

Paths Paths::Resolve(const std::optional<fs::path>& dataDir) {
    if (dataDir) {
        fs::path dir = fs::absolute(*dataDir);
        return {dir, dir, dir, dir / "cache"};
    }
    return {XdgDir("XDG_DATA_HOME", ".local/share"), XdgDir("XDG_CONFIG_HOME", ".config"),
            XdgDir("XDG_STATE_HOME", ".local/state"), XdgDir("XDG_CACHE_HOME", ".cache")};
}

std::string Paths::Prepare() const {
    for (const fs::path* dir : {&data, &config, &state}) {
        if (auto error = PrepareOne(*dir); !error.empty()) return error;
    }
    return {};
}

} // namespace engine
