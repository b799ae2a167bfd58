#pragma once
// `seatwise-analytics funnel`: load the files, report the bad lines, print the
// funnel table, write the CSV and the chart when asked.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace analytics {

struct FunnelOptions {
    std::vector<std::filesystem::path> files;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> png;
    std::optional<std::filesystem::path> assets; // for the chart's font
    bool quiet = false;                          // no table on stdout
};

// Bad lines listed on `err` before the rest are only counted.
inline constexpr std::int64_t kListedBadLines = 20;

// Exit status: 0 after a report (bad lines included), 1 when a file, the CSV or the chart cannot be
// read or written.
int RunFunnel(const FunnelOptions& options, std::ostream& out, std::ostream& err);

} // namespace analytics
