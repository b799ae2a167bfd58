/*
 * Runs the funnel query into rows and formats those rows as an aligned text table or as CSV. Run
 * reads the result by column position, so the order of the SQL's columns must stay in step with
 * it. Both writers take the finished rows and need no database.
 */
#include "FunnelReport.h"

#include "AnalyticsDatabase.h"
#include "SqlScripts.h"

#include "engine/save/SqliteStatement.h"

#include <fmt/format.h>

namespace analytics {
namespace {

// The order must match the arguments in WriteCsv.
constexpr const char* kColumns[] = {
    "level", "started", "won", "lost", "first_try_win_pct", "attempts_per_win", "stopped"};

// Two decimals, so 1.5 becomes "1.50"; empty without a value, which PrintTable shows as "-".
std::string AttemptsText(const FunnelRow& row) {
    return row.attemptsPerWin ? fmt::format("{:.2f}", *row.attemptsPerWin) : std::string();
}

} // namespace

// When this returns false, `rows` may hold old or partial results and must not be used.
bool FunnelReport::Run(const AnalyticsDatabase& db, std::vector<FunnelRow>& rows, std::string& error) {
    engine::SqliteStatement query;
    if (query.Prepare(db.Handle(), kFunnelSql) != SQLITE_OK) {
        error = std::string("the funnel query does not compile: ") + sqlite3_errmsg(db.Handle());
        return false;
    }
    rows.clear();
    int rc = SQLITE_ROW;
    while ((rc = query.Step()) == SQLITE_ROW) {
        FunnelRow row;
        row.level = query.ColumnInt64(0);
        row.started = query.ColumnInt64(1);
        row.won = query.ColumnInt64(2);
        row.lost = query.ColumnInt64(3);
        row.firstTryWinPct = query.ColumnDouble(4);
        // SQLite reads NULL as 0.0, so the type is checked first to keep "no value" apart from
        // zero.
        if (query.ColumnType(5) != SQLITE_NULL) row.attemptsPerWin = query.ColumnDouble(5);
        row.stopped = query.ColumnInt64(6);
        rows.push_back(row);
    }
    // The loop also stops on errors; only SQLITE_DONE means every row was read.
    if (rc == SQLITE_DONE) return true;
    error = std::string("the funnel query failed: ") + sqlite3_errmsg(db.Handle());
    return false;
}

void FunnelReport::PrintTable(const std::vector<FunnelRow>& rows, std::ostream& out) {
    out << fmt::format("{:>6} {:>8} {:>8} {:>8} {:>15} {:>16} {:>8}\n", "level", "started", "won", "lost",
                       "first-try win %", "attempts per win", "stopped");
    for (const FunnelRow& r : rows)
        out << fmt::format("{:>6} {:>8} {:>8} {:>8} {:>15.1f} {:>16} {:>8}\n", r.level, r.started, r.won,
                           r.lost, r.firstTryWinPct, r.attemptsPerWin ? AttemptsText(r) : "-", r.stopped);
}

// Cells are numbers or empty, so none needs quoting.
void FunnelReport::WriteCsv(const std::vector<FunnelRow>& rows, std::ostream& out) {
    out << fmt::format("{}\n", fmt::join(kColumns, ","));
    for (const FunnelRow& r : rows)
        out << fmt::format("{},{},{},{},{:.1f},{},{}\n", r.level, r.started, r.won, r.lost, r.firstTryWinPct,
                           AttemptsText(r), r.stopped);
}

} // namespace analytics
