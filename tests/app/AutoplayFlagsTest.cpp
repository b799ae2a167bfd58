// `seatwise --headless --autoplay`: the real program on a fresh data folder, its lines on stdout
// and its exit status.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using program_run::RunResult;

struct Level {
    int level;
    bool won;
    int lives;
};

class AutoplayFlagsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = program_run::TestFolder("seatwise-autoplay-");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A run that neither ends nor reports itself stuck is cut off at --frames (far more than any of
    // these runs need), so a broken stop fails the test instead of hanging it.
    RunResult Play(const std::string& flags) {
        return program_run::Run("--headless --window 108x234 --data-dir '" + dir.string() +
                                    "' --now 2026-03-01T09:30:00 --seed 5 --frames 30000 --assets '" +
                                    SEATWISE_TEST_ASSETS + "' " + flags,
                                dir);
    }

    // The "level N: ..." lines, each checked against the format.
    static std::vector<Level> Levels(const RunResult& run) {
        static const std::regex format(R"(level (\d+): (won|lost), lives ([0-2]), \d+\.\d s)");
        std::vector<Level> levels;
        for (const std::string& line : run.lines) {
            if (line.rfind("level ", 0) != 0) continue;
            std::smatch m;
            EXPECT_TRUE(std::regex_match(line, m, format)) << line;
            if (m.empty()) continue;
            levels.push_back({std::stoi(m[1]), m[2] == "won", std::stoi(m[3])});
        }
        return levels;
    }

    // A new player starts at level 1; a win moves on to the next level, a loss plays the same one again.
    static void ExpectPlayerOrder(const std::vector<Level>& levels) {
        int expected = 1;
        for (const Level& l : levels) {
            EXPECT_EQ(l.level, expected);
            if (l.won) {
                EXPECT_GE(l.lives, 1) << "level " << l.level;
                ++expected;
            } else {
                EXPECT_EQ(l.lives, 0) << "level " << l.level;
            }
        }
    }

    static std::string Joined(const RunResult& run) {
        std::string all;
        for (const auto& line : run.lines)
            all += line + "\n";
        return all;
    }

    fs::path dir;
};

TEST_F(AutoplayFlagsTest, PlaysLevelsInOrderAndStopsAfterTheCount) {
    struct Case {
        const char* mistakes;
        int levels;
        int won; // -1: any number
    };
    // Always wrong: the new player's first level is won all the same (its tutorial holds back the only
    // other free seat), every later level is lost; the fifth start finds no energy left after three
    // give-ups and goes through the energy advert.
    const Case cases[] = {{"0", 3, 3}, {"1", 5, 1}, {"0.3", 6, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mistakes ") + c.mistakes);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const RunResult run = Play(std::string("--autoplay --autoplay-mistakes ") + c.mistakes +
                                   " --autoplay-levels " + std::to_string(c.levels));
        EXPECT_EQ(run.code, 0) << Joined(run)
                               << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
        const std::vector<Level> levels = Levels(run);
        ASSERT_EQ(levels.size(), static_cast<std::size_t>(c.levels)) << Joined(run);
        ExpectPlayerOrder(levels);
        const auto won = std::count_if(levels.begin(), levels.end(), [](const Level& l) { return l.won; });
        if (c.won >= 0) {
            EXPECT_EQ(won, c.won) << Joined(run);
        }
        if (std::string(c.mistakes) == "0") {
            for (const Level& l : levels) {
                EXPECT_EQ(l.lives, 2) << "no wrong drop, no life lost";
            }
        }
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.back(), "autoplay: " + std::to_string(c.levels) + " levels played, " +
                                        std::to_string(won) + " won, " + std::to_string(c.levels - won) +
                                        " lost");
    }
}

TEST_F(AutoplayFlagsTest, StopsWithWhereItGotStuck) {
    // No advert ever fills: once five give-ups have spent the energy (three, and two from the day's
    // sign-in), the level cannot be started (the first level, taught by its tutorial, is won).
    std::ofstream(dir / "settings.json") << R"({ "ads": { "local": { "FillRate": 0 } } })";
    const RunResult run = Play("--autoplay --autoplay-mistakes 1");
    EXPECT_EQ(run.code, 1);
    const std::vector<Level> levels = Levels(run);
    EXPECT_EQ(levels.size(), 6u) << Joined(run);
    ExpectPlayerOrder(levels);
    ASSERT_GE(run.lines.size(), 2u);
    const std::string& stuck = run.lines[run.lines.size() - 2];
    EXPECT_EQ(stuck.rfind("autoplay: stuck at level 2 (", 0), 0u) << stuck;
    // The restart of the lost level finds no energy: the empty-energy panel over it has no advert to offer.
    EXPECT_NE(stuck.find("BaconEmptyPanel"), std::string::npos) << stuck;
    EXPECT_NE(stuck.find("no energy left"), std::string::npos) << stuck;
    EXPECT_NE(stuck.find("nothing changed for 60 s of game time"), std::string::npos) << stuck;
}

// The story chapters in order once main level 10 opens them, then the day's challenge on as many days
// as the rotation has maps: every story level and every daily map won in one run.
TEST_F(AutoplayFlagsTest, StoryAndDailyPlayEveryChapterLevelAndEveryDailyMap) {
    const RunResult run = Play("--autoplay --autoplay-story --autoplay-daily");
    EXPECT_EQ(run.code, 0) << Joined(run)
                           << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    std::vector<std::string> story, daily;
    for (const std::string& line : run.lines) {
        std::smatch m;
        if (std::regex_match(line, m, std::regex(R"(story (\d+-\d+): won, lives [12], \d+\.\d s)")))
            story.push_back(m[1]);
        if (std::regex_match(line, m, std::regex(R"(daily (\d+): won, lives [12], \d+\.\d s)")))
            daily.push_back(m[1]);
    }
    std::vector<std::string> chapters;
    for (int c = 1; c <= 4; ++c)
        for (int l = 1; l <= 5; ++l)
            chapters.push_back(std::to_string(c) + "-" + std::to_string(l));
    EXPECT_EQ(story, chapters) << Joined(run);
    std::sort(daily.begin(), daily.end());
    EXPECT_EQ(daily, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"})) << Joined(run);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_NE(run.lines.back().find("; story levels won 20; daily challenges won 8 over 8 days"),
              std::string::npos)
        << run.lines.back();
}

TEST_F(AutoplayFlagsTest, RejectsBadValuesWithStatus2) {
    struct Case {
        const char* flags;
        const char* named; // what the error message mentions
    };
    const Case cases[] = {
        {"--autoplay --autoplay-mistakes 1.5", "--autoplay-mistakes"},
        {"--autoplay --autoplay-mistakes -0.1", "--autoplay-mistakes"},
        {"--autoplay --autoplay-mistakes nan", "--autoplay-mistakes"},
        {"--autoplay --autoplay-mistakes lots", "--autoplay-mistakes"},
        {"--autoplay --autoplay-levels 0", "--autoplay-levels"},
        {"--autoplay --autoplay-levels two", "--autoplay-levels"},
        {"--autoplay-mistakes 0.2", "--autoplay"},
        {"--autoplay-levels 3", "--autoplay"},
        {"--autoplay --monkey 10", "--monkey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const RunResult run = Play(c.flags);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err.substr(0, 400);
        EXPECT_TRUE(Levels(run).empty()) << "nothing is played";
    }
}

} // namespace
