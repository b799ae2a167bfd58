// Sheets as a spreadsheet program leaves them after a designer opened, edited
// and saved them: what must be refused (with the sheet, row, column and the
// cause) and what must build to the same tables as before.
#include "FixtureSheets.h"
#include "GameConfigurations.pb.h"
#include "SheetCompiler.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <random>

namespace seatwise::tables_tool {
namespace {

namespace fs = std::filesystem;

// One sheet changed (or removed) from the fixture set.
struct Change {
    // File name inside the sheets folder. It may be a sheet that the fixture set does not have, in
    // which case the change adds it.
    const char* file;
    // The complete new content of the sheet, header included, not a patch: fixture rows that are
    // not repeated here are gone. It is raw bytes, as some cases need text that is not valid
    // UTF-8.
    const char* bytes;
    // When set, the file is deleted and `bytes` is ignored. The default lets the other cases name
    // just a file and its content.
    bool remove = false;
};

// The asset folder is written once per test and shared by its cases, which change sheets only. A
// "does not exist" error therefore comes from a sheet that names something the fixture assets
// lack.
class DamagedSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number in the name keeps tests that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("seatwise-sheets-" + std::to_string(std::random_device{}()));
        WriteFixtureAssets(dir_ / "assets");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Compiles the fixture set with `changes` applied, resources checked.
    bool Compile(const std::vector<Change>& changes, tables::GameConfigurations& data, std::string& error) {
        // Starts again from an empty folder, because overwriting the fixture files would not be
        // enough: a DialogData.csv added by one case would still be there for the next one.
        fs::remove_all(dir_ / "sheets");
        WriteFixtureSheets(dir_ / "sheets");
        // The changes go on top of the finished fixture set, so the sheets a case does not mention
        // keep their valid content.
        for (const Change& change : changes) {
            if (change.remove)
                fs::remove(dir_ / "sheets" / change.file);
            else
                WriteFile(dir_ / "sheets" / change.file, change.bytes);
        }
        // Passing the asset folder turns on the checks of pictures and maps that the rows name. On
        // failure the cause is left in `error`, which the tests search.
        return SheetCompiler::AddDirectory(dir_ / "sheets", data, error, AssetFolders({dir_ / "assets"}));
    }

    // Holds both "assets" and "sheets", so TearDown clears everything with one call.
    fs::path dir_;
};

// Positions in the messages count from 1 with the header as row 1, so the first data row is row 2.
// In SkinData.csv the header cells run ID, Name, SkinType, UnlockType, ImageName, which makes
// ImageName column 5. The column named is the one that decides the value: a row of SkinType 0
// takes its picture from ImageName, whereas the pan row of SkinType 1 is reported at ID, where ID
// 2 leads to "Skin_Pan_icon_02".
TEST_F(DamagedSheetsTest, DamageIsRefusedNamingSheetRowColumnAndCause) {
    struct Case {
        const char* what;
        // One damaged sheet per case, so the error can only stem from that sheet.
        Change change;
        // Keys are compared by value, not by text: in "task twice" the cells "3" and " 3 " are the
        // same Id. Some keys span two columns, as the messages "SkinType 0, ID 1" and "MapID 1, ID
        // 1" show, so the same ID under another SkinType or MapID is a different key. The range
        // cases sit just past the limit where they can: 2147483648 is one more than an int32
        // holds, and 1e39 is above the largest float, about 3.4e38.
        std::vector<std::string> message; // each must appear in the error
    } cases[] = {
        // Resources a row names, and number texts that lost their leading zeros.
        {"zeros lost",
         {"SkinData.csv", "ID,Name,SkinType,UnlockType,ImageName,Grade,UnlockTime,ADTime\n"
                          "1,经典培根,0,0,1,0,0,0\n"},
         {"SkinData.csv, row 2, column 5 (ImageName)", "\"1\" has lost its leading zeros",
          "2 digits (\"01\")", "import it as Text"}},
        {"not a number text",
         {"SkinData.csv", "ID,Name,SkinType,UnlockType,ImageName,Grade,UnlockTime,ADTime\n"
                          "1,经典培根,0,0,1a,0,0,0\n"},
         {"(ImageName)", "2 digits"}},
        {"bacon picture missing",
         {"SkinData.csv", "ID,Name,SkinType,UnlockType,ImageName,Grade,UnlockTime,ADTime\n"
                          "3,烟熏培根,0,0,03,1,6,2\n"},
         {"row 2, column 5 (ImageName)", "the picture \"Icon/Skin/Skin_Bacon_icon_03\" does not exist",
          "Icon/Skin/Skin_Bacon_icon_03.svg or .png"}},
        {"pan picture missing",
         {"SkinData.csv", "ID,Name,SkinType,UnlockType,ImageName,Grade,UnlockTime,ADTime\n"
                          "2,平底锅,1,0,02,0,3,1\n"},
         {"row 2, column 1 (ID)", "\"Icon/Skin/Skin_Pan_icon_02\""}},
        {"map missing",
         {"MapData.csv", "MapID,MapName,IsDifficult,GameTime\n"
                         "1,Map_1,false,0\n2,Map_3,false,0\n"},
         {"MapData.csv, row 3, column 2 (MapName)", "the map \"Map/Map_3\" does not exist"}},
        {"map outside the assets",
         {"MapData.csv", "MapID,MapName,IsDifficult,GameTime\n"
                         "1,../../Map_1,false,0\n"},
         {"row 2, column 2 (MapName)", "\"..\" segment"}},
        {"chapter picture missing",
         {"PlotData.csv", "PlotID,PlotTatle,ADNum,IconName\n1,家庭聚餐,1,\n"},
         {"PlotData.csv, row 2, column 4 (IconName)", "\"Icon/Plot/\""}},
        {"level icon missing",
         {"DayLevelData.csv", "ID,MapID,Value,RewardType,RewardNum\n1,7,0.4|0.6,1,50\n"},
         {"(MapID)", "\"LevelIcon/7\""}},
        {"one bound of the pass rate",
         {"DayLevelData.csv", "ID,MapID,Value,RewardType,RewardNum\n1,1,0.42,1,50\n"},
         {"DayLevelData.csv, row 2, column 3 (Value)", "at least 2 values", "got 1"}},
        // Counts kept as text.
        {"stars with a unit",
         {"WeekTaskData.csv", "Id,Info,TaskType,TargetValue,RewardNum\n1,甲*,1,2,20\n2,乙*,1,2,20颗\n"},
         {"WeekTaskData.csv, row 3, column 5 (RewardNum)", "\"20颗\" is not a whole number"}},
        {"stars left empty",
         {"WeekTaskData.csv", "Id,Info,TaskType,TargetValue,RewardNum\n1,甲*,1,2,\n"},
         {"row 2, column 5 (RewardNum)", "not a whole number"}},
        {"stars below zero",
         {"WeekTaskData.csv", "Id,Info,TaskType,TargetValue,RewardNum\n1,甲*,1,2,-5\n"},
         {"(RewardNum)", "\"-5\""}},
        {"stars too many to count",
         {"WeekTaskData.csv", "Id,Info,TaskType,TargetValue,RewardNum\n1,甲*,1,2,99999999999\n"},
         {"(RewardNum)", "\"99999999999\""}},
        // Chinese that a Western character set turned into "?".
        {"names lost",
         {"NameData.csv", "ID,Type,Name\n1,1,??\n2,2,??\n"},
         {"NameData.csv, row 2, column 3 (Name)", "question marks", "Windows-1252", "Unicode (UTF-8)"}},
        {"clue lost beside its stars",
         {"InfoData.csv", "MapID,ID,ConditionInfo,NamePersonID,ConditionPersonID\n"
                          "1,1,*??*???,1|2,1|2\n"},
         {"row 2, column 3 (ConditionInfo)", "question marks"}},
        {"lost in a column that holds Chinese elsewhere",
         {"DialogData.csv", "MapID,Info\n1,你好\n1,? ?\n"},
         {"DialogData.csv, row 3, column 2 (Info)", "question marks"}},
        // UTF-8 read as Windows-1252 and saved as UTF-8: 小明 as LibreOffice writes it
        // (the undefined byte 0x8F as U+F18F), 看 (0x9C, 0x8B are œ, ‹).
        {"double-encoded name",
         {"NameData.csv", "ID,Type,Name\n1,1,\xC3\xA5\xC2\xB0\xEF\x86\x8F\xC3\xA6\xCB\x9C\xC5\xBD\n"},
         {"row 2, column 3 (Name)", "encoded twice", "reads \"小明\"", "opened as Windows-1252"}},
        {"double-encoded task",
         {"WeekTaskData.csv",
          "Id,Info,TaskType,TargetValue,RewardNum\n1,\xC3\xA7\xC5\x93\xE2\x80\xB9*,1,2,20\n"},
         {"WeekTaskData.csv, row 2, column 2 (Info)", "encoded twice"}},
        // Columns and sheets the game reads.
        {"column deleted", {"LevelData.csv", "ID\n1\n2\n"}, {"LevelData.csv, row 1", "\"MapID\" is missing"}},
        {"clue text deleted",
         {"InfoData.csv", "MapID,ID,NamePersonID,ConditionPersonID\n1,1,1,1\n"},
         {"\"ConditionInfo\" is missing"}},
        {"sheet missing", {"DayLevelData.csv", "", true}, {"DayLevelData.csv: the sheet is missing"}},
        {"header only",
         {"DayLevelData.csv", "ID,MapID,Value,RewardType,RewardNum\n"},
         {"DayLevelData.csv: the sheet has no rows"}},
        {"only empty rows",
         {"WeekTaskData.csv", "Id,Info,TaskType,TargetValue,RewardNum\n ,,,,\n"},
         {"has no rows"}},
        // Keys.
        {"map twice",
         {"MapData.csv", "MapID,MapName,IsDifficult,GameTime\n"
                         "1,Map_1,false,0\n2,Map_2,false,0\n1,Map_2,false,0\n"},
         {"MapData.csv, row 4, column 1 (MapID)", "the key MapID 1 is used twice, by row 2 and row 4"}},
        {"skin twice",
         {"SkinData.csv", "ID,Name,SkinType,UnlockType,ImageName,Grade,UnlockTime,ADTime\n"
                          "1,经典培根,0,0,01,0,0,0\n1,厚切培根,0,0,02,0,3,1\n"},
         {"row 3", "SkinType 0, ID 1", "row 2 and row 3"}},
        {"chapter twice",
         {"PlotData.csv", "PlotID,PlotTatle,ADNum,IconName\n1,甲,1,Plot_1\n1,乙,1,Plot_1\n"},
         {"PlotID 1"}},
        {"task twice",
         {"WeekTaskData.csv", "Id,Info,TaskType,TargetValue,RewardNum\n3,甲*,1,2,20\n 3 ,乙*,1,2,20\n"},
         {"Id 3", "row 2 and row 3"}},
        {"clue twice",
         {"InfoData.csv", "MapID,ID,ConditionInfo,NamePersonID,ConditionPersonID\n"
                          "1,1,*甲,1,1\n1,1,*乙,1,1\n"},
         {"MapID 1, ID 1", "row 2 and row 3"}},
        {"key empty",
         {"MapData.csv", "MapID,MapName,IsDifficult,GameTime\n"
                         "1,Map_1,false,0\n ,Map_2,false,0\n"},
         {"row 3, column 1 (MapID)", "the key MapID is empty"}},
        // Messages that say what is wrong and where.
        {"beyond int32",
         {"LevelData.csv", "ID,MapID\n1,2147483648\n"},
         {"row 2, column 2 (MapID)", "out of range, an int32 holds -2147483648 to 2147483647"}},
        {"beyond float",
         {"MapData.csv", "MapID,MapName,IsDifficult,GameTime\n"
                         "1,Map_1,true,1e39\n"},
         {"row 2, column 4 (GameTime)", "out of range"}},
        {"beyond int32 in a list",
         {"InfoData.csv", "MapID,ID,ConditionInfo,NamePersonID,ConditionPersonID\n"
                          "1,1,*甲,1|99999999999,1\n"},
         {"(NamePersonID)", "element 2", "out of range"}},
        {"GBK names its column",
         {"NameData.csv", "ID,Type,Name\n1,1,\xD0\xA1\xC3\xF7\n"},
         {"NameData.csv, row 2, column 3 (Name)", "not valid UTF-8"}},
        {"GBK in the note of a row with nothing else",
         {"NameData.csv", "ID,Type,Name,\n1,1,Xiao,\n,,,\xC4\xE3\n"},
         {"NameData.csv, row 3, column 4", "not valid UTF-8"}},
        {"empty header between columns",
         {"LevelData.csv", "ID,,MapID\n1,,1\n"},
         {"row 1, column 2", "header cell is empty"}},
    };
    for (const auto& c : cases) {
        // Fresh for each case, as is the error text, so a message from an earlier case cannot
        // satisfy the search below.
        tables::GameConfigurations data;
        std::string error;
        EXPECT_FALSE(Compile({c.change}, data, error)) << c.what;
        // The fragments are searched one by one and in no set order. A failure prints the whole
        // error, which shows what the message says instead.
        for (const auto& part : c.message)
            EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
    }
}

// The counterpart of the refusals above, and the two lists mark the border between them. Empty
// header cells after the last column are taken as room for notes, but an empty one between columns
// is refused; a note column there needs a header that starts with "#". Likewise "why?" passes in a
// DialogData column without Chinese, while "? ?" is refused in the same column once another row
// holds 你好.
TEST_F(DamagedSheetsTest, HarmlessEditsBuildTheSameTables) {
    tables::GameConfigurations before;
    std::string error;
    // The unchanged fixture set must build first, as it is the reference for the comparison. It
    // also shows that the refusals in the other test come from the change and not from the
    // fixture.
    ASSERT_TRUE(Compile({}, before, error)) << error;

    struct Case {
        const char* what;
        // Apart from the DialogData cases, the replaced sheet has to carry the same values as the
        // fixture's own. Whoever edits the LevelData or MapData fixture has to edit these texts as
        // well.
        Change change;
    } cases[] = {
        {"a space typed below the table", {"LevelData.csv", "ID,MapID\n1,1\n2,2\n ,\n\t,  \n"}},
        {"a note beside the table",
         {"LevelData.csv", "ID,MapID,,\n1,1,,第一关要简单\n2,2,,\n,,,\"a note, with a comma\"\n"}},
        {"a # note column between columns", {"LevelData.csv", "ID,#备注,MapID\n1,开场,1\n2,,2\n"}},
        {"note columns left out of the last rows", {"LevelData.csv", "ID,MapID,# note\n1,1,x\n2,2\n"}},
        {"Windows line breaks, a byte order mark and upper-case bools",
         {"MapData.csv",
          "\xEF\xBB\xBFMapID,MapName,IsDifficult,GameTime\r\n1,Map_1,FALSE,0\r\n2,Map_2,TRUE,90\r\n"}},
        {"a question mark in a column without Chinese", {"DialogData.csv", "MapID,Info\n1,why?\n2,café\n"}},
        {"accented Latin text", {"DialogData.csv", "MapID,Info\n1,café é\n"}},
    };
    for (const auto& c : cases) {
        // A new message for each case, so the comparison sees the rows of this build alone.
        tables::GameConfigurations after;
        ASSERT_TRUE(Compile({c.change}, after, error)) << c.what << ": " << error;
        // Cleared in `after` only, so a fixture that gains a DialogData sheet would make the cases
        // differ from `before`. It also means that the dialog texts are not compared: those cases
        // show that the sheet is accepted and that the other tables stay the same.
        after.clear_m_dialogdata(); // the Latin cases add a table the fixture has not
        // Compares all fields, with repeated ones in order, so rows that come out in another
        // sequence count as a difference too.
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(before, after)) << c.what;
    }
}

} // namespace
} // namespace seatwise::tables_tool
