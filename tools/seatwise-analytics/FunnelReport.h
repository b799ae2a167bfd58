#pragma once
// The level funnel (sql/funnel.sql) over an AnalyticsDatabase, and its
// printed table and CSV.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace analytics {

class AnalyticsDatabase;

struct FunnelRow {
    std::int64_t level = 0;
    std::int64_t started = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;
    double firstTryWinPct = 0;
    std::optional<double> attemptsPerWin; // none when the level was never won
    std::int64_t stopped = 0;
    bool operator==(const FunnelRow&) const = default;
};

class FunnelReport {
public:
    // Runs the funnel query; false with `error` when SQLite refuses it.
    static bool Run(const AnalyticsDatabase& db, std::vector<FunnelRow>& rows, std::string& error);

    // An aligned table with a header row.
    static void PrintTable(const std::vector<FunnelRow>& rows, std::ostream& out);
    // Comma-separated, header first, the columns named as in the query.
    static void WriteCsv(const std::vector<FunnelRow>& rows, std::ostream& out);
};

} // namespace analytics
