// The funnel of what the game itself writes: the test player plays a new player's first levels with
// wrong drops, and the funnel of the analytics.jsonl it leaves agrees level by level with the levels
// the test player reports on stdout ("level N: won|lost, ...", one line per attempt).
#include "Funnel.h"
#include "FunnelReport.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Played {
    int attempts = 0, wins = 0, losses = 0;
    bool firstWon = false;
};

TEST(GameFunnel, AgreesWithTheLevelsTheTestPlayerPlayed) {
    const fs::path dir = program_run::TestFolder("seatwise-");
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A loss gives up and plays the level again, so half the drops wrong gives losses and retries.
    const program_run::RunResult run = program_run::Run(
        "--headless --window 108x234 --now 2026-03-01T09:30:00 --seed 11 --frames 30000 --data-dir '" +
            dir.string() + "' --assets '" + SEATWISE_TEST_ASSETS +
            "' --autoplay --autoplay-mistakes 0.5 --autoplay-levels 6",
        dir);
    ASSERT_EQ(run.code, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);

    // 1. What the test player says it played.
    static const std::regex format(R"(level (\d+): (won|lost), .*)");
    std::map<std::int64_t, Played> played;
    int lastLevel = 0;
    for (const std::string& line : run.lines) {
        std::smatch m;
        if (!std::regex_match(line, m, format)) continue;
        Played& p = played[std::stoi(m[1])];
        const bool won = m[2] == "won";
        if (p.attempts == 0) p.firstWon = won;
        ++p.attempts;
        (won ? p.wins : p.losses) += 1;
        lastLevel = std::stoi(m[1]);
    }
    ASSERT_FALSE(played.empty());
    ASSERT_TRUE(std::any_of(played.begin(), played.end(), [](const auto& p) { return p.second.losses > 0; }))
        << "no level was lost: pick another seed";

    // 2. The funnel of the game's own analytics file.
    analytics::FunnelOptions options;
    options.files = {dir / "analytics.jsonl"};
    options.csv = dir / "funnel.csv";
    std::ostringstream out, err;
    ASSERT_EQ(analytics::RunFunnel(options, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "") << "every line the game writes is readable";
    std::ifstream csv(*options.csv);
    std::string header, line;
    std::getline(csv, header);
    std::map<std::int64_t, std::string> rows;
    while (std::getline(csv, line))
        rows[std::stoll(line.substr(0, line.find(',')))] = line;

    // 3. One player: each level played was started, won or lost as the test player says, its attempts
    //    are its lines, and the player stopped in the last level played. The run ends as the last
    //    level's result shows, so the next level may have started without an end.
    for (const auto& [level, p] : played) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(rows.count(level)) << out.str();
        const bool stoppedHere = level == lastLevel && !rows.count(lastLevel + 1);
        std::ostringstream expected;
        expected << level << ",1," << (p.wins > 0) << "," << (p.losses > 0) << ","
                 << (p.firstWon ? "100.0" : "0.0") << ",";
        if (p.wins > 0) expected << std::fixed << std::setprecision(2) << double(p.attempts) / p.wins;
        expected << "," << stoppedHere;
        EXPECT_EQ(rows[level], expected.str());
    }
    fs::remove_all(dir);
}

} // namespace
