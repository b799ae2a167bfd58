#pragma once
// Players' analytics files loaded into SQLite's in-memory database: every line
// of every file as it stands (files, lines), then the level events read from
// them by SQL (events and bad_lines, built by sql/events.sql). Lines that cannot
// be used are kept with their file, line number and problem, never fatal.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace analytics {

struct BadLine {
    std::string file;
    std::int64_t line = 0;
    std::string problem;
};

class AnalyticsDatabase {
public:
    AnalyticsDatabase();
    ~AnalyticsDatabase();
    AnalyticsDatabase(const AnalyticsDatabase&) = delete;
    AnalyticsDatabase& operator=(const AnalyticsDatabase&) = delete;

    // False with `error` when the database cannot be made.
    bool Ok(std::string& error) const;
    // Loads every line of one player's file; false with `error` when it cannot be read.
    bool AddFile(const std::filesystem::path& file, std::string& error);
    // Reads the level events out of the loaded lines (once, after the last AddFile).
    bool BuildEvents(std::string& error);

    std::int64_t FileCount() const { return files_; }
    std::int64_t LineCount() const { return lines_; }
    std::int64_t LevelEventCount() const;
    std::int64_t BadLineCount() const;
    // The first `limit` bad lines in file and line order.
    std::vector<BadLine> BadLines(std::int64_t limit) const;

    sqlite3* Handle() const { return db_; }

private:
    bool Exec(const char* sql, std::string& error);
    std::int64_t Count(const char* sql) const;

    sqlite3* db_ = nullptr;
    std::string openError_;
    std::int64_t files_ = 0;
    std::int64_t lines_ = 0;
};

} // namespace analytics
