/*
 * Runs the funnel command from input files to exit status. Loading, event building and the funnel
 * query all finish before anything goes to `out`, so a failure in them prints no partial report.
 * The same rows then feed the table, the CSV and the chart, in that order; a failure in a later
 * one returns 1 but leaves the earlier output in place.
 */
#include "Funnel.h"

#include "AnalyticsDatabase.h"
#include "FunnelChart.h"
#include "FunnelReport.h"

#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <fstream>

namespace analytics {
namespace {

// With 23 bad lines, 20 are listed and the last message says 3 more; with exactly 20 there is no
// such message.
void ReportBadLines(const AnalyticsDatabase& db, std::ostream& err) {
    const std::int64_t count = db.BadLineCount();
    if (count == 0) return;
    for (const BadLine& bad : db.BadLines(kListedBadLines))
        err << fmt::format("{}:{}: skipped: {}\n", bad.file, bad.line, bad.problem);
    if (count > kListedBadLines) err << fmt::format("... and {} more bad lines\n", count - kListedBadLines);
}

bool WriteCsv(const std::vector<FunnelRow>& rows, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) FunnelReport::WriteCsv(rows, out);
    // Flushing pushes buffered bytes out, so a write error shows up before success is reported. A
    // stream that never opened fails here as well, so one message covers both.
    if (out.flush()) return true;
    error = fmt::format("cannot write {}", file.string());
    return false;
}

// Call only with options.png set, as it is dereferenced. The asset root must be in place before
// the chart draws its text.
bool WriteChart(const FunnelOptions& options, const std::vector<FunnelRow>& rows, std::int64_t players,
                std::string& error) {
    const auto root = engine::Resources::FindAssetRoot(options.assets, error);
    if (!root) return false;
    engine::Resources::SetRoot(*root);
    return FunnelChart::Write(rows, players, *options.png, error);
}

} // namespace

int RunFunnel(const FunnelOptions& options, std::ostream& out, std::ostream& err) {
    // 1. Every line of every file into the in-memory database.
    AnalyticsDatabase db;
    std::string error;
    if (!db.Ok(error)) {
        err << "seatwise-analytics: " << error << "\n";
        return 1;
    }
    for (const std::filesystem::path& file : options.files) {
        if (!db.AddFile(file, error)) {
            err << "seatwise-analytics: " << error << "\n";
            return 1;
        }
    }
    // 2. The level events, the bad lines named and counted.
    std::vector<FunnelRow> rows;
    // The || keeps the funnel query from running unless the events were built.
    if (!db.BuildEvents(error) || !FunnelReport::Run(db, rows, error)) {
        err << "seatwise-analytics: " << error << "\n";
        return 1;
    }
    ReportBadLines(db, err);
    // 3. The report and its files.
    if (!options.quiet) FunnelReport::PrintTable(rows, out);
    out << fmt::format("{} players, {} lines, {} level events, {} bad lines skipped\n", db.FileCount(),
                       db.LineCount(), db.LevelEventCount(), db.BadLineCount());
    if (options.csv && !WriteCsv(rows, *options.csv, error)) {
        err << "seatwise-analytics: " << error << "\n";
        return 1;
    }
    if (options.png && !WriteChart(options, rows, db.FileCount(), error)) {
        err << "seatwise-analytics: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace analytics
