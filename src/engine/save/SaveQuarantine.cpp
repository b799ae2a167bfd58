/*
 * Sets damaged save data aside under a time-stamped name that is still free. One path renames the
 * closed database together with its companions, the other copies an open database through SQLite's
 * backup interface. Both take their target from the same name search, and both report failure as
 * an empty path with the error text filled in.
 */
#include "engine/save/SaveQuarantine.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

// The companions SQLite keeps beside a WAL database; they travel with it.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// A leftover companion alone makes the name count as taken, since SQLite would pair it with a new
// database of that name.
bool AnyExists(const fs::path& base) {
    std::error_code ec;
    if (fs::exists(base, ec)) return true;
    for (const char* c : kCompanions) {
        if (fs::exists(WithSuffix(base, c), ec)) return true;
    }
    return false;
}

std::string LocalStamp() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

} // namespace

// The first copy in a second gets the plain stamp; if "save.db.damaged-20260301-093000" is taken,
// the next candidate ends in "-2", then "-3".
fs::path SaveQuarantine::KeptName(const fs::path& file) {
    fs::path base = WithSuffix(file, ".damaged-" + LocalStamp());
    fs::path candidate = base;
    // Two damages within one second must not overwrite each other's copy.
    for (int n = 2; AnyExists(candidate); ++n)
        candidate = WithSuffix(base, fmt::format("-{}", n));
    return candidate;
}

fs::path SaveQuarantine::MoveAside(const fs::path& file, std::string& error) {
    fs::path kept = KeptName(file);
    std::error_code ec;
    // Companions first: a WAL left behind would be replayed into the fresh
    // database that replaces the damaged one.
    for (const char* c : kCompanions) {
        // The suffix goes after the whole kept name, so SQLite finds the WAL again when the kept
        // database is opened.
        fs::path from = WithSuffix(file, c);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(kept, c), ec);
        if (ec) {
            error = fmt::format("cannot move {} aside: {}", from.string(), ec.message());
            return {};
        }
    }
    if (fs::exists(file, ec)) {
        fs::rename(file, kept, ec);
        if (ec) {
            error = fmt::format("cannot move {} aside: {}", file.string(), ec.message());
            return {};
        }
    }
    return kept;
}

fs::path SaveQuarantine::CopyAside(sqlite3* db, const fs::path& file, std::string& error) {
    fs::path kept = KeptName(file);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(kept.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
        if (backup) {
            // A page count of -1 copies the whole database in one step.
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        // The backup calls leave their error on the destination connection, so this one code
        // covers init, step and finish.
        rc = sqlite3_errcode(copy);
    }
    if (rc != SQLITE_OK)
        error = fmt::format("cannot copy the save to {}: {}", kept.string(), sqlite3_errmsg(copy));
    sqlite3_close_v2(copy);
    return rc == SQLITE_OK ? kept : fs::path();
}

} // namespace engine
