/*
 * Owns one sqlite3_stmt handle through its whole life: prepare, bind, step, read columns, then
 * reset for the next run. Moves leave the source empty and replacing the handle finalizes the old
 * one first, so a statement is finalized once.
 */
#include "engine/save/SqliteStatement.h"

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() {
    Finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        Finalize();
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    // Must come first: the call below overwrites stmt_, and an earlier statement would leak.
    Finalize();
    // The persistent flag tells SQLite that the statement will be kept and reused. With a null
    // tail pointer, only the first statement in sql is compiled.
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                              nullptr);
}

void SqliteStatement::Finalize() {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // An empty string_view may carry a null pointer, which SQLite would bind as NULL.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::BindInt64(int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(stmt_);
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bindings, so they are cleared separately; a parameter not bound
    // again then reads as NULL.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // Fetch the text before the byte count, since this call may convert the value to UTF-8 and
    // change its length. A NULL column comes back as an empty string; ColumnType tells the two
    // apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

} // namespace engine
