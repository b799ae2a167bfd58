// A tiny campaign written to a temporary folder: the rules that span levels,
// and what export writes for the tables step and the level scene.
#include "Campaign.h"
#include "ContentExport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Every test starts from the same campaign, which Validate accepts as it stands. A test that needs
// another room or level overwrites that one file and calls Load afterwards, so the failure it
// expects comes from that single difference.
class TinyCampaign : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the tests of this fixture in separate folders. The same name can
        // come up again in a later run, so whatever is left there is deleted before the new files
        // are written.
        dir_ = fs::temp_directory_path() /
               ("seatwise-campaign-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // An output stream does not create folders, so both must exist before the first Write.
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "main");
        WriteScene(4);
        // The pools are just large enough for the default level: one man draws on two names, and
        // the seven cats on seats 2 to 8 need all seven cat names. A further cat in WriteLevel
        // needs a further name here.
        Write("names.json", {{"男人", {"李明", "张伟"}},
                             {"女人", {"王芳"}},
                             {"猫", {"咪咪", "小花", "橘子", "雪球", "煤球", "布丁", "团子"}},
                             {"custom", {"机器人小七"}}});
        // One level serves as main level, chapter level and daily level, so a single map id, 101,
        // turns up in several sheets. The comma in the chapter title is deliberate: it forces the
        // export to quote that cell.
        Write("campaign.json",
              {{"main", {"main/001"}},
               {"chapters",
                {{{"id", 1},
                  {"title", "家庭, 聚餐"},
                  {"icon", "Plot_1"},
                  {"adNum", 2},
                  {"reward", {{"ADTicket", 1}, {"Prop_Seat", 2}, {"Prop_Condition", 3}}},
                  {"levels", {{{"level", "main/001"}, {"name", "第一关"}}}}}}},
               {"daily", {{{"level", "main/001"}, {"rate", {0.3, 0.5}}, {"reward", {{"Prop_Seat", 2}}}}}}});
        WriteLevel(false);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test loads it.
    void Write(const std::string& rel, const json& doc) { std::ofstream(dir_ / rel) << doc.dump(); }
    // One line of eight seats 2 units apart, `perRow` to a row of the room.
    void WriteScene(int perRow) {
        json seats = json::array(), line = json::array();
        for (int i = 1; i <= 8; ++i) {
            // The integer division picks the row before the scaling by -2.0. With perRow 4, seat 5
            // has index 4 and lands at (0, -2), and seat 8 at (6, -2); with perRow 8, seat 8 is at
            // (14, 0).
            seats.push_back({{"id", i}, {"pos", {(i - 1) % perRow * 2.0, (i - 1) / perRow * -2.0}}});
            line.push_back(i);
        }
        Write("scenes/row8.json",
              {{"name", "row8"}, {"seats", seats}, {"lines", {{{"kind", "row"}, {"seats", line}}}}});
    }
    // Persons 1-6 given, 7 and 8 to place; `sevenGiven` breaks the drag tutorial's rule.
    void WriteLevel(bool sevenGiven, int men = 1) {
        json persons = json::array();
        for (int i = 1; i <= 8; ++i) {
            // The first `men` persons are men and the rest are cats, so raising `men` to 3 leaves
            // five cats and asks for three men's names.
            json p{{"seat", i}, {"kind", i <= men ? "男" : "猫"}, {"icon", "Icon" + std::to_string(i)}};
            if (i <= 6 || (i == 7 && sevenGiven)) p["given"] = true;
            persons.push_back(p);
        }
        Write("main/001.json", {{"mapId", 101},
                                {"mapName", "Main_001"},
                                {"scene", "row8"},
                                {"persons", persons},
                                {"clues", {{{"kind", "LeftOf"}, {"persons", {7, 8}}}}}});
    }
    // A missing file reads as an empty string, so an export that was not written shows up as a
    // failed comparison with the expected text.
    std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(TinyCampaign, ValidCampaignExportsSheetsAndPrefabs) {
    levels::Campaign c = levels::Campaign::Load(dir_.string());
    auto errors = c.Validate("");
    // The message is built only when the expectation fails, which means the list has an entry, so
    // front() is not reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    levels::ContentExport::WriteSheets(c, (dir_ / "sheets").string());
    EXPECT_EQ(Read(dir_ / "sheets/LevelData.csv"), "ID,MapID\n1,101\n");
    EXPECT_EQ(Read(dir_ / "sheets/InfoData.csv"),
              "MapID,ID,ConditionInfo,NamePersonID,ConditionPersonID\n101,1,*坐在*的左手边,7|8,7|8\n");
    EXPECT_EQ(Read(dir_ / "sheets/MapData.csv"),
              "MapID,MapName,IsDifficult,GameTime\n101,Main_001,false,0\n");
    EXPECT_EQ(Read(dir_ / "sheets/PlotData.csv"), "PlotID,PlotTatle,ADNum,IconName,ADTicket,Prop_Seat,Prop_"
                                                  "Condition\n1,\"家庭, 聚餐\",2,Plot_1,1,2,3\n");
    // The reward {"Prop_Seat": 2} becomes type 3 with number 2, and the two rates share one cell,
    // joined by "|".
    EXPECT_EQ(Read(dir_ / "sheets/DayLevelData.csv"),
              "ID,MapID,Value,RewardType,RewardNum\n1,101,0.3|0.5,3,2\n");
    EXPECT_EQ(Read(dir_ / "sheets/NameData.csv"), "ID,Type,Name\n1,1,李明\n2,1,张伟\n3,2,王芳\n4,3,咪咪\n5,3,"
                                                  "小花\n6,3,橘子\n7,3,雪球\n8,3,煤球\n9,3,布丁\n10,3,团子\n")
        << "custom names stay out of the pool";

    levels::ContentExport::WritePrefabs(c, (dir_ / "assets").string());
    json map = json::parse(Read(dir_ / "assets/Map/Main_001.json"));
    EXPECT_EQ(map["components"][0]["type"], "BaseMap");
    const json& seats = map["children"][1]["children"];
    ASSERT_EQ(seats.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seats[i]["components"][0]["ID"], i + 1) << "seats in number order";
        EXPECT_EQ(seats[i]["layer"], 6);
    }
    // Index 6 is seat 7, the first person not given in the default level, hence IsInit false. The
    // person hangs below its seat, which is why the Seat reference is the parent path "..".
    const json& person = seats[6]["children"][1]["components"][0];
    EXPECT_EQ(person["type"], "PersonDataOBJ");
    EXPECT_EQ(person["IsInit"], false);
    EXPECT_EQ(person["Seat"], "..");
    EXPECT_EQ(person["Icon"], "Icon/Character/Mao/Icon7");

    // The room's bounds: the seated cards around the seats (x 0..6, y -2..0).
    const json& base = map["components"][0];
    // The margins around the seat positions are 0.82 on the left and right, 1.2 below and 0.9
    // above: 0 - 0.82 = -0.82, 6 + 0.82 = 6.82, -2 - 1.2 = -3.2 and 0 + 0.9 = 0.9. A change to the
    // card size or to the seat spacing moves these numbers.
    EXPECT_NEAR(base["RoomMin"][0].get<float>(), -0.82f, 1e-4);
    EXPECT_NEAR(base["RoomMin"][1].get<float>(), -3.2f, 1e-4);
    EXPECT_NEAR(base["RoomMax"][0].get<float>(), 6.82f, 1e-4);
    EXPECT_NEAR(base["RoomMax"][1].get<float>(), 0.9f, 1e-4);
    EXPECT_GT(base["CamSize"].get<float>(), 0);
}

TEST_F(TinyCampaign, ARoomWiderThanTheScreenIsRefusedWithTheMapAndWhatIsCut) {
    WriteScene(8); // 14 units of seats in one row
    levels::Campaign c = levels::Campaign::Load(dir_.string());
    try {
        levels::ContentExport::WritePrefabs(c, (dir_ / "assets").string());
        FAIL() << "the room was accepted";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("map Main_001"), std::string::npos) << what;
        EXPECT_NE(what.find("at 9:21: seat 1 is cut at the left"), std::string::npos) << what;
        EXPECT_NE(what.find("seat 8 is cut at the right"), std::string::npos) << what;
        // This one must be absent: the message lists the screen shapes that cut the room, and 3:4
        // is not among them.
        EXPECT_EQ(what.find("at 3:4"), std::string::npos) << "a tablet shows the whole row: " << what;
    }
    // The room has to be measured before its map file is opened for writing, or a refused map
    // would be left behind.
    EXPECT_FALSE(fs::exists(dir_ / "assets/Map/Main_001.json")) << "no map of a refused campaign is written";
}

TEST_F(TinyCampaign, RulesAcrossLevels) {
    struct Case {
        const char* what;
        bool sevenGiven;
        int men;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {"the drag tutorial needs person 7 to place", true, 1, "persons 7 and 8"},
        {"three men but two pool names", false, 3, "the pool has 2"},
    };
    for (const auto& c : cases) {
        // The level file is replaced as a whole, so the second case does not inherit the given
        // person 7 of the first.
        WriteLevel(c.sevenGiven, c.men);
        auto errors = levels::Campaign::Load(dir_.string()).Validate("");
        // This has to stop the test, because the message further down calls front() on the list.
        ASSERT_FALSE(errors.empty()) << c.what;
        // Validate may report several problems, so a match in any entry counts and their order is
        // left open.
        bool found = false;
        for (const auto& e : errors)
            found = found || e.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << errors.front();
    }
}

} // namespace
