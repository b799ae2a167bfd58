#pragma once
// `seatwise-levels daily --date 2027-01-04 [-o preview.png]`: the puzzle the
// game will make for that day, from the same rooms (the scenes folder) and
// portraits, so designers can look ahead; `--days N` lists N days from there
// with their rooms and tiers, and a summary of how many were proven unique.
#include "PreviewCommands.h"

#include <string>

namespace levels {

struct DailyCommandOptions {
    std::string date;
    int days = 1;
    std::string portraits; // asset root with Icon/Character/ (default: the asset root)
    PreviewCommandOptions preview;
};

int RunDaily(const DailyCommandOptions& o);

} // namespace levels
