// `seatwise --headless --script FILE`: scripts run against the real program on a fresh data folder; each
// failing command stops the run with status 1 and names its line, its command and what went wrong.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Drives the built program with small scripts and judges each run by its exit status, its standard
// error, its standard output and the files it leaves. The fixture owns one scratch folder per
// test; PlayText writes script text into it and hands the file to Play, which builds the command
// line for program_run::Run. Saves stay in the folder between plays, so Fresh has to come before a
// play that counts on a new player. ScriptExample runs the guide's .play files through the same
// fixture, one test for each file found.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = program_run::TestFolder("seatwise-script-");
        Fresh();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Needs dir to be set first. Removing the whole folder also drops the last play's script,
    // dumps and stderr.txt. create_directories makes missing parents as well, which parameterised
    // tests need: their names contain a slash, so their folder lies one level deeper.
    void Fresh() {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }

    // --frames bounds a broken stop, so it fails the test instead of hanging it.
    program_run::RunResult Play(const fs::path& script, const std::string& extra = "") {
        // The fixed clock and seed keep runs repeatable. The paths stand in single quotes because
        // Run passes the flags to a shell as written; extra goes in unquoted, so a caller has to
        // quote it where needed.
        return program_run::Run("--headless --window 270x585 --data-dir '" + (dir / "data").string() +
                                    "' --now 2026-03-01T09:30:00 --seed 5 --frames 20000 --assets '" +
                                    SEATWISE_TEST_ASSETS + "' --script '" + script.string() + "' " + extra,
                                dir);
    }
    program_run::RunResult PlayText(const std::string& text) {
        const fs::path file = dir / "test.play";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Play starts the program that reads the file.
        std::ofstream(file) << text;
        return Play(file);
    }

    // The program's own messages ("seatwise: ..."), without the log lines around them.
    static std::string Messages(const program_run::RunResult& run) {
        std::string messages;
        std::istringstream lines(run.err);
        // rfind with position 0 can match only at the very start, so a log line that merely
        // mentions "seatwise: " further in is left out.
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("seatwise: ", 0) == 0 || line.rfind("  open panels", 0) == 0)
                messages += line + "\n";
        return messages;
    }

    // Carries the test's name and process id, so tests running side by side in separate processes
    // do not touch each other's files.
    fs::path dir;
};

TEST_F(ScriptTest, AFailingCommandStopsWithItsLineAndWhatWentWrong) {
    struct Case {
        const char* script;
        const char* message; // the start of the error, after "seatwise: script FILE "
    };
    const Case cases[] = {
        // Checked before the game starts.
        {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
        {"tap\n", "line 1: expected: tap PATH"},
        {"wait soon\n", "line 1: wait: \"soon\" is not a number"},
        {"wait -1\n", "line 1: wait: -1 seconds is out of range"},
        {"set-time tomorrow\n", "line 1: set-time: \"tomorrow\" is not a local time"},
        {"expect-text PrivacyPanel/Root/Yes \"open\n", "line 1: a quote is not closed"},
        // While playing.
        {"# the consent screen takes a moment\ntap PrivacyPanel/Root/Yes\n",
         "line 2: tap PrivacyPanel/Root/Yes: no open panel, map or scene object is called \"PrivacyPanel\""},
        {"wait-for PrivacyPanel\ntap PrivacyPanel/Root/Maybe\n",
         "line 2: tap PrivacyPanel/Root/Maybe: \"PrivacyPanel/Root\" has no child \"Maybe\""},
        {"wait-for PrivacyPanel\ntap PrivacyPanel/Root/Yes[4]\n",
         "line 2: tap PrivacyPanel/Root/Yes[4]: \"PrivacyPanel/Root\" has 1 children \"Yes\", not a [4]"},
        {"wait-for PrivacyPanel\ntap PrivacyPanel/Root/Yes\nwait-for MainPanel\ntap "
         "MainPanel/Root/Middle/Debug1\n",
         "line 4: tap MainPanel/Root/Middle/Debug1: \"MainPanel/Root/Middle/Debug1\" is hidden"},
        {"wait-for FinishPanel 1.5\n",
         "line 1: wait-for FinishPanel 1.5: FinishPanel did not open within 1.5 s"},
        {"wait-for PrivacyPanel\nexpect-closed PrivacyPanel\n",
         "line 2: expect-closed PrivacyPanel: PrivacyPanel is open"},
        {"wait-for PrivacyPanel\nexpect-open SettingPanel\n",
         "line 2: expect-open SettingPanel: SettingPanel is not open"},
        {"wait-for PrivacyPanel\nexpect-text PrivacyPanel/Root/Yes \"不同意\"\n",
         "line 2: expect-text PrivacyPanel/Root/Yes 不同意: \"PrivacyPanel/Root/Yes\" shows \"同意并继续\""},
        // Declining the terms closes the game: the rest of the script never ran.
        {"wait-for PrivacyPanel\ntap PrivacyPanel/Root/No\nwait 5\nexpect-open MainPanel\n",
         "line 3: wait 5: the game stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Several cases agree to the terms, and most later ones wait for PrivacyPanel again. A
        // clean data folder keeps one case's save from deciding what the next one sees.
        Fresh();
        const program_run::RunResult run = PlayText(c.script);
        EXPECT_EQ(run.code, 1);
        // The program names the script by the path it was given, so the prefix uses the same full
        // path as PlayText. It is searched for anywhere in the error output, since log lines may
        // come before it, and the message may go on after it.
        const std::string prefix = "seatwise: script " + (dir / "test.play").string() + " " + c.message;
        EXPECT_NE(run.err.find(prefix), std::string::npos) << run.err.substr(0, 2000);
    }
}

TEST_F(ScriptTest, RecordsScreenshotsAndTheSaveAndSetsTheClock) {
    // The space in the name is deliberate test input: the script has to quote this path, and the
    // file must still arrive under its full name.
    const fs::path shot = dir / "privacy screen.png";
    auto dump = [&](const char* name) { return (dir / name).string(); };
    const program_run::RunResult run = PlayText("# a new player agrees to the terms\n"
                                                "wait-for PrivacyPanel\n"
                                                "screenshot \"" +
                                                shot.string() +
                                                "\"\n"
                                                "tap PrivacyPanel/Root/Yes\n"
                                                "wait-for MainPanel\n"
                                                "save-dump " +
                                                dump("a.json") +
                                                "\n"
                                                "set-time 2026-03-09T08:00:00\n"
                                                "wait 1\n"
                                                "save-dump " +
                                                dump("b.json") +
                                                "\n"
                                                "advance 3600\n"
                                                "wait 1\n"
                                                "save-dump " +
                                                dump("c.json") + "\n");
    // Shows at most the last 2000 characters, where the failure is reported. The size check
    // matters because the subtraction is unsigned: 500 - 2000 would wrap to a huge position and
    // substr would throw.
    EXPECT_EQ(run.code, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    // Stops here on empty output, because back() on an empty vector is undefined.
    ASSERT_FALSE(run.lines.empty());
    // The 11 counts commands, not lines: the opening # comment is left out. Only the start is
    // compared, since the time taken differs from run to run.
    EXPECT_EQ(run.lines.back().rfind("script " + (dir / "test.play").string() + ": 11 commands in ", 0), 0u)
        << run.lines.back();
    // Has to be an ASSERT: file_size throws when the file does not exist.
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);

    // The records follow the clock: the offline mark is written each second of play, in 100 ns ticks.
    auto offline = [&](const char* name) -> long long {
        std::ifstream in(dump(name));
        // With exceptions turned off, a missing or broken file parses to a discarded value, which
        // is not an object, so the lambda returns 0. A zero for a is caught directly below; a zero
        // for b or c puts the differences far outside their tolerance.
        const nlohmann::json records = nlohmann::json::parse(in, nullptr, false);
        if (!records.is_object() || !records.contains("PlayerInfo")) return 0;
        return records["GameInfo"]["OfflineTime"].get<long long>();
    };
    constexpr long long kTicksPerSecond = 10'000'000;
    const long long a = offline("a.json"), b = offline("b.json"), c = offline("c.json");
    // 1 March 09:30 plus 7 days is 8 March 09:30, and 22 h 30 min more gives 9 March 08:00: 685800
    // seconds in all.
    ASSERT_NE(a, 0);
    // 2026-03-01T09:30 plus the few seconds played, to 2026-03-09T08:00.
    const long long expected = (7LL * 86400 + 22 * 3600 + 30 * 60) * kTicksPerSecond;
    EXPECT_NEAR(static_cast<double>(b - a), static_cast<double>(expected), 60.0 * kTicksPerSecond);
    // 3600 seconds from advance plus 1 from the wait. The mark moves in steps of a second, so
    // either dump may lag a little; hence the 2 second tolerance.
    EXPECT_NEAR(static_cast<double>(c - b), 3601.0 * kTicksPerSecond, 2.0 * kTicksPerSecond);
}

// A run without a window shares to a clipboard of its own: the share succeeds whatever the desktop has
// (here a display that cannot be opened) and never reaches for it.
TEST_F(ScriptTest, AHeadlessShareStaysInTheRunWhateverTheDesktop) {
    struct Desktop {
        const char* name;
        // Empty means the variable was not set at all, which differs from being set to an empty
        // string and decides below between unsetenv and setenv.
        std::optional<std::string> was;
    };
    std::vector<Desktop> desktop{{"SDL_VIDEODRIVER", {}}, {"DISPLAY", {}}};
    // The value is copied into a string, because the pointer from getenv may become invalid once
    // setenv changes the variable.
    for (Desktop& variable : desktop)
        if (const char* value = std::getenv(variable.name)) variable.was = value;
    // Changes this test process's own environment, which the program started by Run inherits.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", ":99", 1);
    // The last command compares the tip's text, so exit status 0 already shows that the share was
    // reported as copied.
    const program_run::RunResult run =
        PlayText("wait-for PrivacyPanel\n"
                 "tap PrivacyPanel/Root/Yes\n"
                 "wait-for TutorialPanel 20\n"
                 "wait 2\n"
                 "drag GamePanel/Root/ShowInfo/PersonList/Viewport/Content/PersonItem[2] Map/Seats/Seat_7\n"
                 "wait 1\n"
                 "drag GamePanel/Root/ShowInfo/PersonList/Viewport/Content/PersonItem[1] Map/Seats/Seat_8\n"
                 "wait-for FinishPanel\n"
                 "wait 2\n"
                 "tap FinishPanel/Root/Get\n"
                 "wait-for SignPanel\n"
                 "tap SignPanel/Root/Get\n"
                 "wait 2\n"
                 "tap MainPanel/Root/Top/Setting\n"
                 "wait-for SettingPanel\n"
                 "tap SettingPanel/Root/Share\n"
                 "wait-for SharePanel\n"
                 "wait 1\n"
                 "tap SharePanel/Root/Share\n"
                 "wait-for TipPanel\n"
                 "expect-text TipPanel/Image/Show/Tip/Info 分享文字已复制，快去发给好友吧\n");
    // Restored straight after the run and before any check, so later tests in this process get the
    // desktop they started with.
    for (const Desktop& variable : desktop) {
        if (variable.was)
            setenv(variable.name, variable.was->c_str(), 1);
        else
            unsetenv(variable.name);
    }
    EXPECT_EQ(run.code, 0) << Messages(run);
    EXPECT_EQ(run.err.find("no clipboard"), std::string::npos);
}

// The examples of the scripts guide, as a designer would run them: one test each, so they run side by side.
std::vector<std::string> GuideExamples() {
    // Called while the tests are being registered, before any test body runs, as well as by
    // ScriptGuide. Names lose their extension here and RunsToItsEnd adds it again: first-run.play
    // is listed as first-run.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SEATWISE_SCRIPT_EXAMPLES))
        if (entry.path().extension() == ".play") names.push_back(entry.path().stem().string());
    // A directory is read in no particular order; sorting gives the tests the same order on each
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptExample : public ScriptTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptExample, RunsToItsEnd) {
    const program_run::RunResult run = Play(fs::path(SEATWISE_SCRIPT_EXAMPLES) / (GetParam() + ".play"));
    EXPECT_EQ(run.code, 0) << Messages(run);
}

INSTANTIATE_TEST_SUITE_P(Guide, ScriptExample, ::testing::ValuesIn(GuideExamples()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // first-run becomes first_run. Two files whose names differ only in
                             // such characters would collide. The cast is needed because isalnum
                             // is undefined for negative char values, as in UTF-8 names.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The examples above are whatever the folder holds, so a deleted or renamed one would just vanish
// from the run. This test fails then; extra examples are allowed.
TEST(ScriptGuide, HasTheExamplesItLists) {
    const std::vector<std::string> names = GuideExamples();
    for (const char* listed : {"first-run", "lost-level", "settings", "shop", "weekly-task", "every-screen"})
        EXPECT_NE(std::find(names.begin(), names.end(), listed), names.end()) << listed;
}

} // namespace
