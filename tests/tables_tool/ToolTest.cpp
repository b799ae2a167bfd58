// The seatwise-tables program as designers and the build run it: exit status,
// messages, and what is (not) left on disk.
#include "CsvReader.h"
#include "FixtureSheets.h"
#include "GameConfigurations.pb.h"
#include "SheetCompiler.h"

#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sys/wait.h>

namespace seatwise::tables_tool {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as written. A file that cannot be opened reads as an empty string,
// just like an empty file.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One finished run of the program. A status of -1 means no normal exit was seen, so it matches
// neither the 0 nor the 1 the tests expect.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Gives each test its own directory with sheets/ for input and out/ for the result. The program's
// captured output goes beside those two folders, so a test can require out/ to be empty.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes running at the same time out of each other's
        // directories.
        dir_ = fs::temp_directory_path() / ("seatwise-tables-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_ / "sheets");
        fs::create_directories(dir_ / "out");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces a sheet of the same name, which lets a test write the whole fixture first and then
    // change one file of it.
    void Sheet(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / "sheets" / name, std::ios::binary) << bytes;
    }
    fs::path Output() const { return dir_ / "out" / "GameConfigurations.bytes"; }

    // Runs the real executable through the shell and waits for it. The args text reaches the shell
    // as it stands, so callers put single quotes around their paths. Each run overwrites the
    // stdout and stderr files of the run before, which is why both are read into the result here.
    ToolRun Tool(const std::string& args) {
        const std::string command = "'" SEATWISE_TABLES_TOOL "' " + args + " >'" +
                                    (dir_ / "stdout").string() + "' 2>'" + (dir_ / "stderr").string() + "'";
        ToolRun run;
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not an exit code: on Linux an exit with 1 arrives as
        // 256, and WEXITSTATUS turns it back into 1. If the shell could not be started, the raw
        // value -1 fails WIFEXITED and stays -1.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadAll(dir_ / "stdout");
        run.err = ReadAll(dir_ / "stderr");
        return run;
    }
    ToolRun Build(const fs::path& sheets) {
        return Tool("build '" + sheets.string() + "' -o '" + Output().string() + "'");
    }
    ToolRun Build() { return Build(dir_ / "sheets"); }

    fs::path dir_;
};

// Each case pairs one faulty sheet with fragments its error message must contain. Rows and columns
// count from 1 and the header is row 1, so the "two" in the second data row of LevelData.csv is
// reported at row 3, column 2. The bad float and bad list cases reorder the columns to show that
// the position follows the sheet's own header.
TEST_F(ToolTest, BadSheetsFailNamingFileRowColumnAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        std::vector<std::string> message; // each must appear in the error
    } cases[] = {
        {"bad int",
         "LevelData.csv",
         "ID,MapID\n1,1\n2,two\n",
         {"LevelData.csv, row 3, column 2 (MapID)", "expected an integer (int32)", "\"two\""}},
        {"bad bool",
         "MapData.csv",
         "MapID,MapName,IsDifficult,GameTime\n1,Map_1,yes,0\n",
         {"MapData.csv, row 2, column 3 (IsDifficult)", "expected a bool"}},
        {"bad float",
         "MapData.csv",
         "MapID,GameTime,MapName,IsDifficult\n1,90s,Map_1,1\n",
         {"row 2, column 2 (GameTime)", "a number (float)"}},
        {"bad list element",
         "InfoData.csv",
         "MapID,NamePersonID,ID,ConditionInfo,ConditionPersonID\n1,1|b,1,*,1\n",
         {"InfoData.csv, row 2, column 2 (NamePersonID)", "separated by \"|\""}},
        {"unknown column",
         "LevelData.csv",
         "ID,MapId\n1,1\n",
         {"LevelData.csv, row 1, column 2", "unknown column \"MapId\"", "ID, MapID"}},
        {"duplicate column", "LevelData.csv", "ID,MapID,ID\n1,1,1\n", {"row 1, column 3", "appears twice"}},
        {"too many cells",
         "LevelData.csv",
         "ID,MapID\n1,1\n2,2,2\n",
         {"LevelData.csv, row 3, column 3", "3 cells but the header has 2"}},
        {"too few cells",
         "LevelData.csv",
         "ID,MapID\n1\n",
         {"row 2, column 2", "1 cells but the header has 2"}},
        {"unterminated quote",
         "NameData.csv",
         "Type,Name\n1,\"小明\n2,小红\n",
         {"NameData.csv, row 2, column 2", "never closed"}},
        {"GBK bytes",
         "NameData.csv",
         "Type,Name\n1,\xD0\xA1\xC3\xF7\n",
         {"NameData.csv, row 2, column 2 (Name)", "not valid UTF-8", "must be saved as UTF-8"}},
        {"unknown sheet",
         "LevelDatas.csv",
         "ID\n1\n",
         {"LevelDatas.csv", "no table is called \"LevelDatas\""}},
        {"no header", "LevelData.csv", "", {"LevelData.csv", "no header row"}},
    };
    for (const auto& c : cases) {
        // Cases write to different file names, so without a fresh folder the broken MapData.csv of
        // one case would still be there to fail the next one for the wrong reason.
        fs::remove_all(dir_ / "sheets");
        fs::create_directories(dir_ / "sheets");
        Sheet("SkinData.csv", "ID,Name\n1,经典培根\n"); // a good sheet beside the bad one changes nothing
        Sheet(c.file, c.bytes);
        // Status 1 is the program's own failure code; a crash or a missing executable gives
        // another value and fails the check too.
        const ToolRun run = Build();
        EXPECT_EQ(run.status, 1) << c.what;
        for (const auto& part : c.message)
            EXPECT_NE(run.err.find(part), std::string::npos) << c.what << ": " << run.err;
        EXPECT_TRUE(fs::is_empty(dir_ / "out")) << c.what << ": nothing, not even a temporary file, is left";
    }
}

// A rebuild that fails must leave the last good output as it was, byte for byte.
TEST_F(ToolTest, FailedBuildKeepsThePreviousFile) {
    std::ofstream(Output(), std::ios::binary) << "previous";
    Sheet("LevelData.csv", "ID,MapID\n1,x\n");
    EXPECT_EQ(Build().status, 1);
    EXPECT_EQ(ReadAll(Output()), "previous");
    // Exactly one entry, the old output, may be in out/; a leftover temporary file would make it
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator{}), 1);
}

// Covers a byte-order mark, CRLF line ends, a line break inside a quoted cell, empty list cells,
// blank trailing rows and a file that is not a CSV. The build must succeed with all of them
// present.
TEST_F(ToolTest, SpreadsheetQuirksAreAccepted) {
    WriteFixtureSheets(dir_ / "sheets");
    Sheet("InfoData.csv", "\xEF\xBB\xBFMapID,ID,ConditionInfo,NamePersonID,ConditionPersonID\r\n"
                          "1,1,\"*坐在*的左手边,\r\n也靠窗\",1|2,1|2\r\n"
                          "1,2,没有名字的线索,,\r\n"
                          ",,,,\r\n"); // the empty rows spreadsheets leave at the end
    Sheet("notes.txt", "not a sheet");
    const ToolRun run = Build();
    ASSERT_EQ(run.status, 0) << run.err;
    // The fixture has 18 rows; this InfoData.csv has 2 where the fixture's has 3, so 18 - 3 + 2 =
    // 17. The row of bare commas is not counted, and notes.txt adds no tenth table.
    EXPECT_NE(run.out.find("17 rows in 9 tables"), std::string::npos) << run.out;

    // The summary alone would not show damaged cells, so the output is parsed as well. The CRLF
    // inside the quoted cell must come out as a single \n, and an empty list cell as a list of no
    // elements, not one zero.
    tables::GameConfigurations data;
    ASSERT_TRUE(data.ParseFromString(ReadAll(Output())));
    ASSERT_EQ(data.m_infodata_size(), 2);
    EXPECT_EQ(data.m_infodata(0).conditioninfo(), "*坐在*的左手边,\n也靠窗");
    EXPECT_EQ(data.m_infodata(0).namepersonid_size(), 2);
    EXPECT_EQ(data.m_infodata(1).namepersonid_size(), 0);
}

// A resource counts as present when any of the given folders has it, so neither folder has to be
// complete.
TEST_F(ToolTest, ResourcesAreCheckedInEveryAssetFolderGiven) {
    WriteFixtureSheets(dir_ / "sheets");
    WriteFixtureAssets(dir_ / "assets");
    fs::create_directories(dir_ / "generated/Map");
    // Moving the file leaves Map_2 in the second folder only: the build with one folder must fail
    // and the build with both must pass.
    fs::rename(dir_ / "assets/Map/Map_2.json", dir_ / "generated/Map/Map_2.json");
    const std::string both =
        " --assets '" + (dir_ / "assets").string() + "' --assets '" + (dir_ / "generated").string() + "'";
    const std::string built = "build '" + (dir_ / "sheets").string() + "' -o '" + Output().string() + "'";

    // Map_2 is in the second data row, hence row 3 in the message. The failing run goes first, so
    // that the check for a missing output file is not met by a file from the successful one.
    const ToolRun one = Tool(built + " --assets '" + (dir_ / "assets").string() + "'");
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.err.find("MapData.csv, row 3, column 2 (MapName): the map \"Map/Map_2\" does not exist"),
              std::string::npos)
        << one.err;
    EXPECT_FALSE(fs::exists(Output()));
    const ToolRun run = Tool(built + both);
    EXPECT_EQ(run.status, 0) << run.err;
}

// Uses the project's real sheets instead of the fixture, so an edit to content/tables that does
// not compile fails here.
TEST_F(ToolTest, DevelopmentSheetsRoundTripThroughDump) {
    const fs::path sheets = fs::path(SEATWISE_SOURCE_DIR) / "content/tables";
    const ToolRun built = Build(sheets);
    ASSERT_EQ(built.status, 0) << built.err;

    tables::GameConfigurations compiled;
    ASSERT_TRUE(compiled.ParseFromString(ReadAll(Output())));
    // Every data row of every sheet became a row of its table.
    for (const auto& entry : fs::directory_iterator(sheets)) {
        if (entry.path().extension() != ".csv") continue;
        std::vector<CsvRecord> records;
        CsvError csvError;
        ASSERT_TRUE(CsvReader::Parse(ReadAll(entry.path()), records, csvError)) << entry.path();
        // Skipping the first record relies on a header being there; the build above has already
        // succeeded, and it refuses a sheet without one. Rows whose cells are all empty are left
        // out, since the compiler drops them too.
        const auto dataRows = std::count_if(records.begin() + 1, records.end(), [](const CsvRecord& r) {
            return std::any_of(r.cells.begin(), r.cells.end(),
                               [](const std::string& c) { return !c.empty(); });
        });
        // The file name without its extension selects the table. The lookup must succeed before
        // FieldSize uses the field, so the check below it is an ASSERT.
        const auto* field =
            SheetCompiler::TableField(*compiled.GetDescriptor(), entry.path().stem().string());
        ASSERT_NE(field, nullptr) << entry.path();
        EXPECT_EQ(compiled.GetReflection()->FieldSize(compiled, field), dataRows) << entry.path();
    }

    // Dumping to JSON and parsing that back must give an equal message, so the dump loses nothing.
    const ToolRun dumped = Tool("dump '" + Output().string() + "'");
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    tables::GameConfigurations reread;
    ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(dumped.out, &reread).ok());
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(compiled, reread));
    // The JSON parser would also accept escaped characters, so the comparison above cannot tell;
    // this requires the Chinese text to be readable in the dump itself.
    EXPECT_NE(dumped.out.find("\"PlotTatle\": \"家庭聚餐\""), std::string::npos)
        << "names and texts as in the sheets";
}

// Bytes that do not parse as tables give status 1 and a message, and so do missing inputs for both
// dump and build, without the message being checked.
TEST_F(ToolTest, DumpRefusesWhatIsNotATablesFile) {
    std::ofstream(Output(), std::ios::binary) << "\x52\x10\x08";
    const ToolRun run = Tool("dump '" + Output().string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("not a tables file"), std::string::npos) << run.err;
    EXPECT_EQ(Tool("dump '" + (dir_ / "missing").string() + "'").status, 1);
    EXPECT_EQ(Tool("build '" + (dir_ / "missing").string() + "' -o '" + Output().string() + "'").status, 1);
}

} // namespace
} // namespace seatwise::tables_tool
