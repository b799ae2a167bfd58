/*
 * Runs Settings against files in a scratch folder and against JSON given directly. A test writes
 * the defaults asset, the user's file or both, loads them, and checks the merged values together
 * with the warnings raised on the way. The fixture collects those warnings through the log
 * observer, so a test can require that a bad value is reported exactly once or that a good one
 * stays silent. Const is covered too, as it takes its advert account from a Settings object.
 */
#include "game/config/Settings.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/Const.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <random>

namespace seatwise {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A scratch asset root and config folder per test.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        // The random part keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("seatwise-settings-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_ / "assets/Config");
        fs::create_directories(dir_ / "config");
        // The observer holds `this`, so TearDown must take it off before the fixture is gone.
        // Errors are collected along with warnings, which makes an empty list mean that neither
        // was logged.
        engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetObserver(nullptr);
        // Drops what was read from the scratch root, so the next test cannot be served a cached
        // file from a folder that no longer exists.
        engine::Resources::ClearCache();
        fs::remove_all(dir_);
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before a load follows. Writing to the same path again replaces the old content.
    void Write(const fs::path& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
    Settings LoadFromScratch() {
        // The root has to be set before the load, because the defaults come from the asset root
        // while the user's file comes from the config folder.
        engine::Resources::SetRoot(dir_ / "assets");
        return Settings::Load(dir_ / "config");
    }

    fs::path dir_;
    std::vector<std::string> warnings_;
};

// The merge goes into nested objects: "ads.fill" changes from 0.5 to 1.0 while "ads.AppId" beside
// it stays. Both files contain a comment, and the empty warning list shows that comments are
// accepted.
TEST_F(SettingsTest, OverridesMergeOverDefaultsKeyByKey) {
    Write("assets/Config/Settings.json", R"(// defaults
        {"ads": {"AppId": "aaaaaaaaaaaaaa", "fill": 0.5}, "privacyUrl": "https://example.org/p", "debug": false})");
    Write("config/settings.json", R"({"ads": {"fill": 1.0}, /* publisher */ "debug": true})");
    const Settings s = LoadFromScratch();
    EXPECT_EQ(s.GetString("ads.AppId"), "aaaaaaaaaaaaaa") << "a nested default survives a nested override";
    EXPECT_EQ(s.GetDouble("ads.fill", 0), 1.0);
    EXPECT_TRUE(s.GetBool("debug", false));
    EXPECT_EQ(s.GetString("privacyUrl"), "https://example.org/p");
    EXPECT_FALSE(s.Has("ads.missing"));
    EXPECT_EQ(s.GetInt("ads.missing", 7), 7);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, BrokenUserFileFallsBackToDefaults) {
    Write("assets/Config/Settings.json", R"({"ads": {"AppId": "aaaaaaaaaaaaaa"}})");
    std::string deep;
    for (int i = 0; i < 50000; ++i)
        deep += "{\"a\": ";
    // Closes as many braces as were opened, so the text is well-formed JSON and can be refused
    // only for its depth.
    deep += "1" + std::string(50000, '}');
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"cut short", "{\"ads\": ", "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"not UTF-8", "\xC4\xE3", "not valid JSON"},
        // Merging walks the objects one level per call: the depth is refused before it.
        {"nested 50,000 deep", deep, "nested deeper than"},
        {"larger than a settings file", "{\"pad\": \"" + std::string(2u << 20, 'x') + "\"}",
         "more than a settings file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must raise exactly one warning, so those of the case before have to go first.
        warnings_.clear();
        Write("config/settings.json", c.text);
        const Settings s = LoadFromScratch();
        EXPECT_EQ(s.GetString("ads.AppId"), "aaaaaaaaaaaaaa");
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find("settings.json"), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find(c.reason), std::string::npos) << warnings_[0];
    }
}

// Only a regular file is read: a pipe in its place would hold start-up until something wrote to it.
TEST_F(SettingsTest, SettingsFileThatIsNoRegularFileIsLeftOut) {
    Write("assets/Config/Settings.json", R"({"ads": {"AppId": "aaaaaaaaaaaaaa"}})");
    const fs::path file = dir_ / "config" / std::string(Settings::FileName);
    // Nothing ever writes to this pipe, so a load that opened it for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    const Settings fromPipe = LoadFromScratch();
    EXPECT_EQ(fromPipe.GetString("ads.AppId"), "aaaaaaaaaaaaaa");
    fs::remove(file);
    // A folder under the same name is the second kind of non-regular file. The warnings are not
    // cleared between the two loads, hence two in the end.
    fs::create_directory(file);
    const Settings fromFolder = LoadFromScratch();
    EXPECT_EQ(fromFolder.GetString("ads.AppId"), "aaaaaaaaaaaaaa");
    ASSERT_EQ(warnings_.size(), 2u);
    for (const std::string& line : warnings_)
        EXPECT_NE(line.find("not a regular file"), std::string::npos) << line;
}

TEST_F(SettingsTest, MissingFilesGiveAnEmptyButUsableSet) {
    const Settings s = LoadFromScratch(); // no defaults asset, no user file
    EXPECT_EQ(s.GetString("ads.AppId", "fallback"), "fallback");
    EXPECT_TRUE(s.Values().is_object());
}

// The four warnings come from "a", "b", "c" and "d", which exist with another type. The path
// "d.e.f" adds none, since a missing value is no mistake, and neither does reading the whole
// number 1 as a double.
TEST_F(SettingsTest, WrongTypesGiveTheFallbackWithAWarning) {
    const Settings s =
        Settings::FromJson(json::parse(R"({"a": 1, "b": "x", "c": 1.5, "d": {"e": true}})"), nullptr);
    EXPECT_EQ(s.GetString("a", "fb"), "fb");
    EXPECT_EQ(s.GetInt("b", 3), 3);
    EXPECT_EQ(s.GetInt("c", 3), 3) << "a fraction is not a whole number";
    EXPECT_EQ(s.GetBool("d", false), false);
    EXPECT_EQ(s.GetString("d.e.f", "fb"), "fb") << "a path through a non-object is simply missing";
    EXPECT_EQ(s.GetDouble("a", 0), 1.0) << "a whole number is a number";
    EXPECT_TRUE(s.GetBool("d.e", false));
    EXPECT_EQ(warnings_.size(), 4u);
}

// A value of unexpected length is reported but still used: "short" comes back as the key. The two
// ids of 14 characters pass without a warning.
TEST_F(SettingsTest, ConstTakesTheAdvertAccountFromSettings) {
    Const::UseSettings(Settings::FromJson(
        json::parse(
            R"({"ads": {"AppId": "12345678901234", "AppKey": "short", "RewardedVideoID": "rv345678901234"}})"),
        nullptr));
    EXPECT_EQ(Const::AppId(), "12345678901234");
    EXPECT_EQ(Const::AppKey(), "short");
    EXPECT_EQ(Const::RewardedVideoID(), "rv345678901234");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("ads.AppKey"), std::string::npos);

    warnings_.clear();
    // Const keeps the account between calls, so loading empty settings must also replace what the
    // first call stored.
    Const::UseSettings(Settings());
    EXPECT_EQ(Const::AppId(), "");
    EXPECT_EQ(warnings_.size(), 3u) << "each missing account value is reported";
}

// A missing switch counts as on, without a warning. A switch of the wrong type counts as off and
// is reported, so the text "true" and the number 1 do not turn it on.
TEST_F(SettingsTest, DebugSwitchIsOnOnlyWhenAskedForOrNotConfigured) {
    struct Case {
        const char* values;
        bool on;
        std::size_t warnings;
    };
    for (const Case& c : {Case{R"({})", true, 0}, Case{R"({"debug": {}})", true, 0},
                          Case{R"({"debug": {"IsDebug": true}})", true, 0},
                          Case{R"({"debug": {"IsDebug": false}})", false, 0},
                          Case{R"({"debug": {"IsDebug": "true"}})", false, 1},
                          Case{R"({"debug": {"IsDebug": 1}})", false, 1}}) {
        warnings_.clear();
        EXPECT_EQ(Settings::FromJson(json::parse(c.values), nullptr).IsDebug(), c.on) << c.values;
        EXPECT_EQ(warnings_.size(), c.warnings) << c.values;
    }
}

TEST_F(SettingsTest, ShippedDefaultsTurnTheDebugSwitchOffAndASettingsFileTurnsItOn) {
    // Uses the shipped assets instead of LoadFromScratch, which would set the root back to the
    // scratch folder. The config folder is still empty at the first load, so that answer comes
    // from the shipped defaults alone.
    engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
    EXPECT_FALSE(Settings::Load(dir_ / "config").IsDebug()) << "players never get the developer tools";
    Write("config/settings.json", R"({"debug": {"IsDebug": true}})");
    EXPECT_TRUE(Settings::Load(dir_ / "config").IsDebug());
    EXPECT_TRUE(warnings_.empty());
}

} // namespace
} // namespace seatwise
