/*
 * Loads text files line by line into a private in-memory SQLite database and lets SQL scripts
 * derive the events from them. The constructor opens the database and records any failure, which
 * Ok reports and callers check first. AddFile then runs once per file, each in its own
 * transaction, and BuildEvents follows the last one. The counts of events and bad lines and the
 * bad-line list query the tables that step makes, while file and line totals are plain counters.
 */
#include "AnalyticsDatabase.h"

#include "SqlScripts.h"

#include "engine/save/SqliteStatement.h"

#include <fmt/format.h>

#include <fstream>

namespace analytics {

AnalyticsDatabase::AnalyticsDatabase() {
    // SQLite normally hands back a connection even when opening fails, so the message can be read
    // from it; a null handle means it could not allocate one. The destructor closes the connection
    // in either case.
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        openError_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return;
    }
    std::string error;
    // Nothing here outlives the process: no journal to keep, and the queries' temporary tables and
    // sorts stay in memory too (SQLite puts them in files by default).
    if (!Exec("PRAGMA journal_mode = OFF; PRAGMA temp_store = MEMORY;"
              "CREATE TABLE files(file INTEGER PRIMARY KEY, path TEXT NOT NULL);"
              "CREATE TABLE lines(file INTEGER NOT NULL, line INTEGER NOT NULL, body TEXT NOT NULL);",
              error))
        openError_ = error;
}

AnalyticsDatabase::~AnalyticsDatabase() {
    // Closing a null handle does nothing. Statements prepared on Handle() must be finalized before
    // this, or SQLite refuses to close the connection.
    sqlite3_close(db_);
}

bool AnalyticsDatabase::Ok(std::string& error) const {
    if (openError_.empty()) return true;
    error = "cannot make the in-memory database: " + openError_;
    return false;
}

// Runs all statements in the text in order and stops at the first that fails. On success `error`
// is left untouched.
bool AnalyticsDatabase::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db_);
    // SQLite allocated the message, so it must be released with sqlite3_free after the copy; null
    // is accepted.
    sqlite3_free(message);
    return false;
}

bool AnalyticsDatabase::AddFile(const std::filesystem::path& file, std::string& error) {
    // 1. Open the file before anything is written, so a missing file leaves no trace.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}", file.string());
        return false;
    }
    // 2. Register it as the next player.
    const std::int64_t id = files_ + 1;
    engine::SqliteStatement addFile, addLine;
    if (addFile.Prepare(db_, "INSERT INTO files(file, path) VALUES(?1, ?2)") != SQLITE_OK ||
        addLine.Prepare(db_, "INSERT INTO lines(file, line, body) VALUES(?1, ?2, ?3)") != SQLITE_OK ||
        !Exec("BEGIN", error)) {
        // Exec fills in its own message but a failed Prepare does not, so callers pass an empty
        // `error`.
        if (error.empty()) error = sqlite3_errmsg(db_);
        return false;
    }
    addFile.BindInt64(1, id);
    addFile.BindText(2, file.string());
    bool ok = addFile.Step() == SQLITE_DONE;
    // 3. Every line as it stands, numbered from 1; SQL decides what it means.
    std::string text;
    std::int64_t number = 0;
    while (ok && std::getline(in, text)) {
        ++number;
        addLine.BindInt64(1, id);
        addLine.BindInt64(2, number);
        addLine.BindText(3, text);
        ok = addLine.Step() == SQLITE_DONE;
        // SQLite rejects new bindings on a statement that has been stepped and not reset.
        addLine.Reset();
    }
    // The loop also ends at a normal end of file; only bad() tells a read error from that.
    if (ok && in.bad()) {
        error = fmt::format("reading {} failed after line {}", file.string(), number);
        Exec("ROLLBACK", text);
        return false;
    }
    if (!ok) {
        error = fmt::format("cannot store {}: {}", file.string(), sqlite3_errmsg(db_));
        Exec("ROLLBACK", text);
        return false;
    }
    if (!Exec("COMMIT", error)) return false;
    // The counters move only after COMMIT, so a failed file is never part of the totals.
    files_ = id;
    lines_ += number;
    return true;
}

bool AnalyticsDatabase::BuildEvents(std::string& error) {
    if (Exec(kEventsSql, error)) return true;
    error = "building the events failed: " + error;
    return false;
}

// Gives 0 when the query cannot run, as before BuildEvents when its table does not exist yet, so 0
// alone does not prove the table is empty.
std::int64_t AnalyticsDatabase::Count(const char* sql) const {
    engine::SqliteStatement count;
    if (count.Prepare(db_, sql) != SQLITE_OK || count.Step() != SQLITE_ROW) return 0;
    return count.ColumnInt64(0);
}

std::int64_t AnalyticsDatabase::LevelEventCount() const {
    return Count("SELECT COUNT(*) FROM events");
}

std::int64_t AnalyticsDatabase::BadLineCount() const {
    return Count("SELECT COUNT(*) FROM bad_lines");
}

// Files sort by number, which is the order they were added. A query that cannot be prepared gives
// an empty list.
std::vector<BadLine> AnalyticsDatabase::BadLines(std::int64_t limit) const {
    std::vector<BadLine> bad;
    engine::SqliteStatement query;
    if (query.Prepare(db_,
                      "SELECT f.path, b.line, b.problem FROM bad_lines b JOIN files f ON f.file = b.file "
                      "ORDER BY b.file, b.line LIMIT ?1") != SQLITE_OK)
        return bad;
    query.BindInt64(1, limit);
    while (query.Step() == SQLITE_ROW)
        bad.push_back({query.ColumnText(0), query.ColumnInt64(1), query.ColumnText(2)});
    return bad;
}

} // namespace analytics
