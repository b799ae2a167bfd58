// End-to-end checks of `seatwise --dump-save`: the real program over a data folder.
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct DumpRun {
    // Stays -1 if the program could not be launched or did not exit by itself.
    int code = -1;
    std::string out, err;
    nlohmann::json json;
};

class DumpSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs side by side apart. The folder is only cleared, not
        // created, so a first run starts without one.
        dir = fs::temp_directory_path() /
              ("seatwise-dump-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    DumpRun Dump(const fs::path& dataDir, const std::string& now) {
        // Beside the data folder, not in it, so the capture works before that folder exists and
        // adds nothing to it.
        const fs::path errFile = dir.string() + ".err";
        // The fixed time and seed make runs repeatable. Errors go to a file because the pipe
        // carries standard output alone.
        const std::string command = std::string("'") + SEATWISE_APP + "' --dump-save --data-dir '" +
                                    dataDir.string() + "' --now " + now + " --seed 5 --assets '" +
                                    SEATWISE_TEST_ASSETS + "' 2>'" + errFile.string() + "'";
        DumpRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        // Reads to the end before pclose, so the program can write out everything, however much
        // exceeds one buffer.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream err(errFile);
        std::stringstream text;
        text << err.rdbuf();
        run.err = text.str();
        fs::remove(errFile);
        // Parsing without exceptions turns output that is no JSON into a discarded value, so a
        // failed run can still be examined.
        run.json = nlohmann::json::parse(run.out, nullptr, false);
        return run;
    }

    // Indexing a const JSON object requires the key to exist, so check the exit code before
    // calling this.
    static const nlohmann::json& World(const DumpRun& run) { return run.json["PlayerInfo"]["WorldInfos"][0]; }

    fs::path dir;
};

TEST_F(DumpSaveTest, FirstRunThenEnergyForTimeAway) {
    DumpRun first = Dump(dir, "2026-03-02T09:00:00");
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_FALSE(first.json.is_discarded()) << first.out;
    EXPECT_EQ(first.json["GameInfo"]["GameDays"], 1);
    EXPECT_EQ(World(first)["Currency"][0], 3);
    EXPECT_EQ(World(first)["CurrentLevel"], 1);
    EXPECT_EQ(World(first)["LevelState"]["1"], 1);
    EXPECT_EQ(first.json["PlayerInfo"]["IsAgreePrivacy"], false);

    {
        // The player spent two energy before the game was closed.
        std::string error;
        // The inner block closes the store again before the second run opens the same database.
        auto store = engine::SaveStore::Open(dir / "save.db", error);
        ASSERT_TRUE(store) << error;
        auto player = nlohmann::json::parse(*store->Load("PlayerInfo"));
        // One left of the three: the two units earned while away must bring it back to exactly 3.
        player["WorldInfos"][0]["Currency"][0] = 1;
        ASSERT_TRUE(store->Save("PlayerInfo", player.dump()));
    }
    DumpRun second = Dump(dir, "2026-03-02T09:25:00"); // 1 500 s later: two units
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(World(second)["Currency"][0], 3);
    EXPECT_EQ(second.json["GameInfo"]["GameDays"], 1); // same day
    // A run that fell back to defaults would also show 3 energy and day 1. This line proves that
    // the two units came from the time away.
    EXPECT_NE(second.err.find("OfflineBack BaconNum:2"), std::string::npos);
}

TEST_F(DumpSaveTest, DamagedSaveGivesTheStoreMessageAndDefaults) {
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program starts.
    std::ofstream(dir / "save.db") << "this is not a database, it is a note the player's cat typed";
    DumpRun run = Dump(dir, "2026-03-02T09:00:00");
    ASSERT_EQ(run.code, 0) << run.err;
    // The damaged file does not stop the program: it exits with 0 and shows the energy of a fresh
    // game.
    EXPECT_EQ(World(run)["Currency"][0], 3);
    EXPECT_NE(run.err.find("seatwise: "), std::string::npos) << run.err;
}

TEST_F(DumpSaveTest, UnwritableDataFolderExitsWith2) {
    fs::create_directories(dir);
    // A plain file stands where a parent folder is needed, so creating the data folder fails
    // whatever rights the user has.
    std::ofstream(dir / "file") << "x";
    DumpRun run = Dump(dir / "file" / "data", "2026-03-02T09:00:00");
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("seatwise: "), std::string::npos);
}

} // namespace
