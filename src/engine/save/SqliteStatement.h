#pragma once
// One prepared SQLite statement, finalized on destruction. Values reach SQL
// only through bound parameters, so no key or value can change what a
// statement does.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Compiles `sql` on `db`; returns the SQLite result code.
    int Prepare(sqlite3* db, std::string_view sql);
    void Finalize();

    // Binds text to parameter `index` (1-based); the bytes are copied, so
    // embedded NULs and any length survive.
    int BindText(int index, std::string_view text);
    int BindInt64(int index, std::int64_t value);
    // Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Clears the bindings and makes the statement ready to run again.
    void Reset();

    int ColumnType(int column) const;
    std::string ColumnText(int column) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace engine
