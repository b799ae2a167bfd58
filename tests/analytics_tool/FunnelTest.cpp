// The funnel over three hand-made players' files (data/player_*.jsonl) whose
// counts are worked out by hand:
//   a: wins 1; loses 2, restarts and wins it; starts 3 and stops there.
//   b: loses 1, is revived and wins that attempt; wins 2; loses 3, then wins it on the second
//      attempt; one truncated line and one blank line on the way.
//   c: an end of a level it never started; wins 1 (its number a JSON integer); four unreadable lines; starts
//      2 and stops there.
#include "Funnel.h"
#include "FunnelReport.h"
#include "ProgramRun.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using analytics::FunnelOptions;
using analytics::FunnelRow;

const fs::path kData = SEATWISE_TEST_DATA;

FunnelOptions ThreePlayers() {
    FunnelOptions o;
    o.files = {kData / "player_a.jsonl", kData / "player_b.jsonl", kData / "player_c.jsonl"};
    o.assets = fs::path(SEATWISE_TEST_ASSETS);
    return o;
}

struct Outcome {
    int code = 0;
    std::string out, err;
};

Outcome Funnel(const FunnelOptions& o) {
    std::ostringstream out, err;
    Outcome r;
    r.code = analytics::RunFunnel(o, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A folder of the test's own, removed afterwards.
struct ScratchDir {
    fs::path path = program_run::TestFolder("seatwise-funnel-");
    ScratchDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Funnel, CountsEachLevelOfThreePlayers) {
    const ScratchDir scratch;
    const fs::path& dir = scratch.path;
    FunnelOptions o = ThreePlayers();
    o.csv = dir / "funnel.csv";
    const Outcome r = Funnel(o);
    ASSERT_EQ(r.code, 0) << r.err;
    // level, started, won, lost, first-try %, attempts per win, stopped
    EXPECT_EQ(ReadFile(*o.csv), "level,started,won,lost,first_try_win_pct,attempts_per_win,stopped\n"
                                "1,3,3,1,100.0,1.00,0\n"
                                "2,3,2,1,33.3,2.00,1\n"
                                "3,2,1,1,0.0,3.00,2\n");
    EXPECT_NE(r.out.find("3 players, 29 lines, 19 level events, 6 bad lines skipped"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("     2        3        2        1            33.3             2.00        1\n"),
              std::string::npos)
        << r.out;
}

TEST(Funnel, NamesEachBadLineByFileAndLineAndGoesOn) {
    const Outcome r = Funnel(ThreePlayers());
    ASSERT_EQ(r.code, 0);
    const std::string b = (kData / "player_b.jsonl").string(), c = (kData / "player_c.jsonl").string();
    EXPECT_EQ(r.err, b + ":9: skipped: not valid JSON\n" +                                                 //
                         c + ":1: skipped: \"levelend\" with no \"levelstart\" of its level before it\n" + //
                         c + ":4: skipped: no whole level \"number\"\n" +                                  //
                         c + ":5: skipped: \"result\" is neither \"true\" nor \"false\"\n" +               //
                         c + ":6: skipped: not a JSON object\n" +                                          //
                         c + ":7: skipped: no \"event\" name\n");
}

TEST(Funnel, ListsTheFirstBadLinesAndCountsTheRest) {
    const ScratchDir scratch;
    const fs::path& dir = scratch.path;
    std::ofstream(dir / "noise.jsonl")
        << std::string(25, '{') + "\n" + "{\"event\":\"levelstart\",\"parameters\":{\"number\":\"4\"}}\n";
    std::ofstream many(dir / "many.jsonl");
    for (int i = 0; i < analytics::kListedBadLines + 5; ++i)
        many << "not json " << i << "\n";
    many.close();
    FunnelOptions o;
    o.files = {dir / "many.jsonl", dir / "noise.jsonl"};
    const Outcome r = Funnel(o);
    ASSERT_EQ(r.code, 0);
    EXPECT_NE(r.err.find("many.jsonl:20: skipped"), std::string::npos);
    EXPECT_EQ(r.err.find("many.jsonl:21: skipped"), std::string::npos);
    EXPECT_NE(r.err.find("... and 6 more bad lines"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("2 players, 27 lines, 1 level events, 26 bad lines skipped"), std::string::npos)
        << r.out;
}

TEST(Funnel, AnUnreadableFileStopsBeforeAnyReport) {
    const ScratchDir scratch;
    const fs::path& dir = scratch.path;
    FunnelOptions o = ThreePlayers();
    o.files.push_back(dir / "missing.jsonl");
    o.csv = dir / "funnel.csv";
    const Outcome r = Funnel(o);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot read " + (dir / "missing.jsonl").string()), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(fs::exists(*o.csv));
}

// The chart's bars: counted in the colours of the legend along one row of pixels just above the axis.
TEST(Funnel, ChartDrawsAStartedBarWithItsWonBarPerLevel) {
    const ScratchDir scratch;
    const fs::path& dir = scratch.path;
    FunnelOptions o = ThreePlayers();
    o.png = dir / "funnel.png";
    const Outcome r = Funnel(o);
    ASSERT_EQ(r.code, 0) << r.err;
    SDL_Surface* loaded = IMG_Load(o.png->string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    auto colourRuns = [&](int y, Uint8 cr, Uint8 cg, Uint8 cb) {
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < png->w; ++x) {
            const auto* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 3;
            const bool match = p[0] == cr && p[1] == cg && p[2] == cb;
            if (match && !inside) ++runs;
            inside = match;
        }
        return runs;
    };
    // 80 px above the bottom edge the axis is at; a few rows higher every bar is drawn.
    const int nearAxis = png->h - 90;
    // Each started bar shows on both sides of its won bar: two runs for each of the three levels.
    EXPECT_EQ(colourRuns(nearAxis, 0x4D, 0xB6, 0xE8), 6);
    EXPECT_EQ(colourRuns(nearAxis, 0x4C, 0xC2, 0x6A), 3);
    // At the top of the scale (3 players) only level 1 was won by all three.
    const int top = 130 + 4;
    EXPECT_EQ(colourRuns(top, 0x4C, 0xC2, 0x6A), 1);
    SDL_FreeSurface(png);
}

} // namespace
