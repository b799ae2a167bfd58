#pragma once
// The funnel as a bar chart: per level the players who started it and, inside
// that bar, those who won it. Drawn with the game's headless software
// renderer and the game's font (the asset root must be set first).
#include "FunnelReport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace analytics {

class FunnelChart {
public:
    // Writes the chart as a PNG; `players` goes into the subtitle. False with `error` on failure.
    static bool Write(const std::vector<FunnelRow>& rows, std::int64_t players,
                      const std::filesystem::path& png, std::string& error);
};

} // namespace analytics
