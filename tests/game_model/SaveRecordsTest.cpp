/*
 * Checks how the saved records get their defaults, are filled from JSON and are written back,
 * first on PlayerInfo alone and then through DataContral over a real store. Stored fields replace
 * defaults by name, and a value that doesn't fit leaves the default in place and adds a line to a
 * list of problems. DataContral writes a record that the store lacks as soon as it is loaded, and
 * copies a text it can't fully read to a backup key before it can be overwritten. Those backup
 * keys contain the time of the fixture's fixed clock.
 */
#include "ModelFixture.h"

#include <nlohmann/json.hpp>

namespace seatwise::testing {
namespace {

// InitDefault isn't called here, and a constructed record is all zero, so the defaults that the
// tests find afterwards were set by Fill itself.
PlayerInfo FillPlayer(const char* json, std::vector<std::string>& problems) {
    PlayerInfo p;
    p.Fill(SaveJson::parse(json), problems);
    return p;
}

TEST(SaveRecordTest, DefaultsAreTheRecordsOfAFirstStart) {
    PlayerInfo p;
    EXPECT_TRUE(p.WorldInfos.empty()); // a constructed record is all zero until InitDefault
    p.InitDefault();
    ASSERT_EQ(p.WorldInfos.size(), 1u);
    const WorldInfo& w = *p.WorldInfos[0];
    // Slot 0 is CurrencyType::Coin, which the fixture reads as energy: a new player starts with 3.
    EXPECT_EQ(w.Currency, (std::vector<std::int32_t>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w.CurrentLevel, 1);
    EXPECT_EQ(w.MaxLevel, 0);
    EXPECT_EQ(w.DayLevelState, -1);
    EXPECT_TRUE(p.ShowNewTutorial && p.ShowSeatTutorial && p.ShowConditionTutorial && p.ShowHPTutorial);
    EXPECT_TRUE(p.HasVibrations);
    EXPECT_FALSE(p.IsAgreePrivacy);
    EXPECT_FLOAT_EQ(p.MusicScale, 1.0f);
}

TEST(SaveRecordTest, FillTakesOlderRecordsOverByFieldName) {
    struct Case {
        const char* name;
        const char* stored;
        std::function<void(const PlayerInfo&)> check;
    };
    // Each case pairs a stored text with the checks on the record filled from it. All of these
    // texts count as good, so none may report a problem.
    const Case cases[] = {
        {"missing fields keep defaults", R"({"IsAgreePrivacy": true})",
         [](const PlayerInfo& p) {
             EXPECT_TRUE(p.IsAgreePrivacy);
             EXPECT_TRUE(p.ShowNewTutorial);
             EXPECT_EQ(p.WorldInfos[0]->Currency[0], 3);
         }},
        {"empty WorldInfos keeps the default world", R"({"WorldInfos": []})",
         [](const PlayerInfo& p) {
             // An empty list is treated like a missing one, so WorldInfos[0] can be used after any
             // of these fills.
             ASSERT_EQ(p.WorldInfos.size(), 1u);
             EXPECT_EQ(p.WorldInfos[0]->Currency[0], 3);
             EXPECT_EQ(p.WorldInfos[0]->CurrentLevel, 1);
         }},
        {"first world filled, nested record missing",
         R"({"WorldInfos": [{"CurrentLevel": 7, "Currency": [1,2,3,4,5,6,7,8,9,10]}]})",
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.WorldInfos[0]->CurrentLevel, 7);
             EXPECT_EQ(p.WorldInfos[0]->Currency[9], 10);
             // The stored world doesn't mention this field, so a world read from the list starts
             // from the defaults too and not from zero.
             EXPECT_EQ(p.WorldInfos[0]->DayLevelState, -1);
             EXPECT_TRUE(p.WorldInfos[0]->WeekTaskInfo.TaskProgress.empty());
         }},
        {"empty TaskProgress keeps the empty default",
         R"({"WorldInfos": [{"WeekTaskInfo": {"TaskProgress": [], "StartNum": 4}}]})",
         [](const PlayerInfo& p) {
             EXPECT_TRUE(p.WorldInfos[0]->WeekTaskInfo.TaskProgress.empty());
             // The rule works field by field: StartNum is taken although the list beside it is
             // empty.
             EXPECT_EQ(p.WorldInfos[0]->WeekTaskInfo.StartNum, 4);
         }},
        {"five-entry TaskProgress replaces it",
         R"({"WorldInfos": [{"WeekTaskInfo": {"TaskProgress": [1,0,2,0,3], "TaskState": [true,false,false,false,false]}}]})",
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.WorldInfos[0]->WeekTaskInfo.TaskProgress,
                       (std::vector<std::int32_t>{1, 0, 2, 0, 3}));
             EXPECT_EQ(p.WorldInfos[0]->WeekTaskInfo.TaskState[0], true);
         }},
        {"maps replace as a whole",
         R"({"RewardState": {"PlotReward1": true}, "EventNum": {}, "WorldInfos": [{"LevelState": {"1": 1, "5": 1}, "SkinInfo": {"CurrentSkinID": {"Pot": 2}}}]})",
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.RewardState, (std::map<std::string, bool>{{"PlotReward1", true}}));
             EXPECT_TRUE(p.EventNum.empty());
             // JSON keys are text, so "1" and "5" are turned back into level numbers, and below
             // "Pot" into its enum value.
             EXPECT_EQ(p.WorldInfos[0]->LevelState, (std::map<std::int32_t, std::int32_t>{{1, 1}, {5, 1}}));
             EXPECT_EQ(p.WorldInfos[0]->SkinInfo.CurrentSkinID.at(BaseSkinType::Pot), 2);
         }},
        {"null counts as absent", R"({"MusicScale": null, "WorldInfos": null})",
         [](const PlayerInfo& p) {
             EXPECT_FLOAT_EQ(p.MusicScale, 1.0f);
             EXPECT_EQ(p.WorldInfos.size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        PlayerInfo p = FillPlayer(c.stored, problems);
        // The message is evaluated only when the check fails, so front() isn't called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        c.check(p);
    }
}

TEST(SaveRecordTest, WrongTypesKeepDefaultsAndAreNamed) {
    std::vector<std::string> problems;
    PlayerInfo p = FillPlayer(R"({
        "IsAgreePrivacy": "yes",
        "EventNum": {"PlotFinishIndex1": 2, "bad": "x"},
        "WorldInfos": [{"CurrentLevel": 1e40, "MaxLevel": 2.5, "Currency": [5, "a"], "PlayNum": 4294967296,
                        "SkinInfo": {"CurrentSkinID": {"Cup": 3, "Meat": 2}}}]
    })",
                              problems);
    EXPECT_FALSE(p.IsAgreePrivacy);
    EXPECT_EQ(p.EventNum, (std::map<std::string, std::int32_t>{{"PlotFinishIndex1", 2}}));
    const WorldInfo& w = *p.WorldInfos[0];
    EXPECT_EQ(w.CurrentLevel, 1);
    EXPECT_EQ(w.MaxLevel, 0);
    // 4294967296 is 2 to the power 32 and would also give 0 if it were cut to 32 bits. That it was
    // refused shows only in the number of problems below.
    EXPECT_EQ(w.PlayNum, 0);
    // One bad element rejects the whole array, so this is the default 3 and not the stored 5. A
    // map, in contrast, loses just its bad entry, as EventNum and CurrentSkinID show.
    EXPECT_EQ(w.Currency[0], 3);
    EXPECT_EQ(w.SkinInfo.CurrentSkinID, (std::map<BaseSkinType, std::int32_t>{{BaseSkinType::Meat, 2}}));
    // One problem for each refused value: IsAgreePrivacy, the "bad" event, CurrentLevel, MaxLevel,
    // Currency, PlayNum and the unknown kind "Cup".
    ASSERT_EQ(problems.size(), 7u);
    // rfind with position 0 tests for a prefix. Currency is reported first although CurrentLevel
    // stands before it in the text, so the order isn't that of the stored text.
    EXPECT_EQ(problems[0].rfind("PlayerInfo.WorldInfos[0].Currency:", 0), 0u) << problems[0];
}

TEST(SaveRecordTest, ShortOrNegativeCurrencyArrayIsRepaired) {
    std::vector<std::string> problems;
    PlayerInfo p = FillPlayer(R"({"WorldInfos": [{"Currency": [1, -4, 7]}]})", problems);
    // The elements have the right type, so the array is used and repaired: -4 becomes 0, and the
    // missing seven slots are filled with 0, not with defaults. The two repairs are both reported.
    EXPECT_EQ(p.WorldInfos[0]->Currency, (std::vector<std::int32_t>{1, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(problems.size(), 2u);
}

TEST(SaveRecordTest, StoredFormRoundTrips) {
    PlayerInfo p;
    p.InitDefault();
    p.MusicScale = 0.3f;
    p.EventNum["PlotFinishIndex1"] = 3;
    p.WorldInfos[0]->LevelState[12] = 1;
    p.WorldInfos[0]->SkinInfo.CurrentSkinID[BaseSkinType::Hand] = 2;
    p.WorldInfos[0]->WeekTaskInfo.TaskState = {true, false};
    const SaveJson stored = p.ToJson();
    // 0.3f widened to a double would print as 0.30000001192092896, so the short form has to be
    // kept on writing.
    EXPECT_EQ(stored["MusicScale"].dump(), "0.3");
    EXPECT_EQ(stored["WorldInfos"][0]["LevelState"]["12"], 1);

    std::vector<std::string> problems;
    PlayerInfo back;
    back.Fill(stored, problems);
    EXPECT_TRUE(problems.empty());
    // Comparing the written forms covers whatever ToJson stores, without an equality operator on
    // the records.
    EXPECT_EQ(back.ToJson(), stored);
}

class DataContralRecordsTest : public ModelFixture {};

TEST_F(DataContralRecordsTest, FirstStartStoresBothRecordsBeforeAnyModelRuns) {
    // Load is called without Start(), so the records checked below were stored by loading alone.
    auto game = DataContral::Load<GameInfo>();
    auto player = DataContral::Load<PlayerInfo>();
    EXPECT_TRUE(store->HasKey("GameInfo"));
    EXPECT_TRUE(store->HasKey("PlayerInfo"));
    EXPECT_EQ(SaveJson::parse(*store->Load("PlayerInfo")), player->ToJson());
    EXPECT_EQ(game->GameDays, 0);
}

TEST_F(DataContralRecordsTest, UnreadableRecordIsKeptBeforeTheNextSave) {
    // Three kinds of unreadable text are used: one cut off in the middle, one that parses but has
    // a field of the wrong type, and for GameInfo an array instead of an object.
    const std::string garbage = "{\"WorldInfos\": [{\"CurrentLevel\": 9";
    const std::string wrongType = R"({"IsAgreePrivacy": true, "WorldInfos": [{"CurrentLevel": "nine"}]})";
    ASSERT_TRUE(store->Save("PlayerInfo", garbage));
    ASSERT_TRUE(store->Save("GameInfo", "[1,2]"));
    Start();
    EXPECT_EQ(World().CurrentLevel(), 1);
    EXPECT_TRUE(store->HasKey("PlayerInfo.unreadable-20260302T090000"));
    EXPECT_EQ(*store->Load("PlayerInfo.unreadable-20260302T090000"), garbage);
    EXPECT_EQ(*store->Load("GameInfo.unreadable-20260302T090000"), "[1,2]");

    // A second bad text in the same second gets its own key; the first backup stays.
    DataContral::SaveData();
    ASSERT_TRUE(store->Save("PlayerInfo", wrongType));
    // The clock hasn't moved since the first backup, so this load meets a key that is already
    // taken and has to add "-2".
    auto player = DataContral::Load<PlayerInfo>();
    EXPECT_TRUE(player->IsAgreePrivacy); // what could be read is kept
    EXPECT_EQ(*store->Load("PlayerInfo.unreadable-20260302T090000"), garbage);
    EXPECT_EQ(*store->Load("PlayerInfo.unreadable-20260302T090000-2"), wrongType);
}

TEST_F(DataContralRecordsTest, SaveDataWritesBothAndCleanDataLeavesModelsOnTheOldRecords) {
    Start();
    World().SetCurrency(CurrencyType::Diamond, 40);
    ASSERT_TRUE(DataContral::SaveData());
    EXPECT_EQ(SaveJson::parse(*store->Load("PlayerInfo"))["WorldInfos"][0]["Currency"][1], 40);

    // Puts fresh records into the store and into DataContral, while the world model keeps pointing
    // at the record it was started with.
    DataContral::CleanData();
    EXPECT_EQ(SaveJson::parse(*store->Load("PlayerInfo"))["WorldInfos"][0]["Currency"][1], 0);
    EXPECT_EQ(SaveJson::parse(*store->Load("GameInfo"))["GameDays"], 0);
    // The running game still shows the old progress until restart.
    EXPECT_EQ(World().GetCurrency(CurrencyType::Diamond), 40);
    // This lands in the old record held by the model. playerData() already returns the new one,
    // whose slot stays 0.
    World().SetCurrency(CurrencyType::Diamond, 1);
    EXPECT_EQ(DataContral::playerData()->WorldInfos[0]->Currency[1], 0);
}

TEST_F(DataContralRecordsTest, WithoutAStoreRecordsAreDefaultsAndSavesFail) {
    DataContral::SetStore(nullptr);
    auto player = DataContral::Load<PlayerInfo>();
    EXPECT_EQ(player->WorldInfos[0]->Currency[0], 3);
    // Set by hand, since Start() hasn't run to put a record there.
    DataContral::playerData() = player;
    EXPECT_FALSE(DataContral::SaveData());
}

} // namespace
} // namespace seatwise::testing
