/*
 * Checks how resource paths become files: which paths are refused, which extension wins, what is
 * cached, how folders are listed and where the asset folder is looked for. The root and the cache
 * belong to Resources as a whole and not to an object, so each test sets the root it needs and the
 * cache is cleared when it is done with it. Failures show up twice, as an empty result and as a
 * log line, and LogCapture lets the tests check both. The last tests cover natural ordering and
 * the asset root search, which don't use the current root.
 */
#include "engine/resources/Resources.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using testsupport::LogCapture;
using testsupport::ScratchDir;
namespace fs = std::filesystem;

namespace {

// Marks the log line for a resource that wasn't found. The tests also count it to show that a
// refused path is reported differently.
constexpr const char* kMissing = "--------------没找到资源-------------";

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(SEATWISE_TEST_DATA); }
    // Without this, files read from a scratch folder could still be served to the next test under
    // the same path.
    void TearDown() override { Resources::ClearCache(); }
};

} // namespace

TEST_F(ResourcesTest, UnsafePathsAreRefusedWithTheirReason) {
    struct Case {
        std::string path;
        const char* reason;
    };
    // Each reason is a fragment that the message must contain. The path with a NUL is built with
    // its length, 15 + 1 + 4 = 20, because a plain C string would end at the NUL and turn into a
    // valid path.
    const std::vector<Case> cases = {
        {"..", "\"..\""},
        {"../ExcleData/Tables", "\"..\""},
        {"a/../../x", "\"..\""},
        {"Config/../../Config/Settings", "\"..\""},
        {"/etc/passwd", "absolute"},
        {"Icon\\Character\\Nan", "backslash"},
        {std::string("Config/Settings\0.png", 20), "NUL"},
        {"Config//Settings", "empty"},
        {"./Config/Settings", "\".\""},
        {"Config/", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why = Resources::CheckPath(c.path);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        LogCapture log;
        EXPECT_EQ(Resources::LoadBytes(c.path), nullptr);
        EXPECT_FALSE(Resources::Exists(c.path));
        // The load and the existence check together may log only one line.
        ASSERT_EQ(log.Lines().size(), 1u) << log.All();
        EXPECT_NE(log.Lines()[0].find("refused"), std::string::npos) << log.All();
        EXPECT_EQ(log.CountContaining(kMissing), 0u) << "a refused path is not a missing resource";
    }
    std::string empty = Resources::CheckPath("");
    EXPECT_NE(empty.find("empty"), std::string::npos);
    // The message names the path, with a NUL made visible.
    EXPECT_NE(Resources::CheckPath(std::string("a\0b", 3)).find("a\\0b"), std::string::npos);
    // An empty message means that the path is accepted.
    EXPECT_EQ(Resources::CheckPath("Icon/Character/Nan/Nan_1"), "");
    EXPECT_EQ(Resources::CheckPath("UI/Scroll View.json"), "") << "spaces and dots inside names are fine";
}

TEST(ResourcesSymlinks, LinksLeadingOutOfTheRootAreRefusedInsideOnesWork) {
    ScratchDir scratch;
    // The root is a subfolder, which leaves room in the scratch folder for files that lie outside
    // it.
    fs::path root = scratch.Path() / "assets";
    testsupport::WriteFile(scratch.Path() / "secret" / "Key.json", "{\"secret\": true}");
    testsupport::WriteFile(root / "Real" / "Inside.json", "{\"inside\": true}");
    // One link is a folder and the next a single file inside a real folder. Neither path contains
    // "..", so checking the text of the path can't find them; the link's destination has to be
    // looked at. The third link stays inside the root and must work.
    fs::create_directory_symlink(scratch.Path() / "secret", root / "Out");
    fs::create_symlink(scratch.Path() / "secret" / "Key.json", root / "Real" / "Leak.json");
    fs::create_symlink(root / "Real" / "Inside.json", root / "Alias.json");
    Resources::SetRoot(root);

    for (const char* path : {"Out/Key", "Real/Leak", "Out/Key.json"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::LoadJson(path), nullptr);
        EXPECT_EQ(log.CountContaining("refused", path), 1u) << log.All();
        EXPECT_EQ(log.CountContaining("outside the asset root"), 1u) << log.All();
    }
    // Listing must not follow the link out of the root either.
    EXPECT_TRUE(Resources::List("Out").empty());

    auto alias = Resources::LoadJson("Alias");
    ASSERT_NE(alias, nullptr);
    EXPECT_TRUE(alias->at("inside").get<bool>());
    // This test has no fixture, so it clears the cache itself.
    Resources::ClearCache();
}

TEST_F(ResourcesTest, ExtensionsAreTriedByKindAndExactNamesAccepted) {
    struct Case {
        const char* path;
        ResourceKind kind;
        std::optional<std::string> file;
    };
    // An empty file means that nothing may be found. Otherwise it is the path below the root with
    // the extension that was chosen.
    const std::vector<Case> cases = {
        {"Icon/Both/Pic", ResourceKind::Sprite, "Icon/Both/Pic.svg"}, // svg before png
        {"Icon/Both/Pic.png", ResourceKind::Sprite, "Icon/Both/Pic.png"},
        {"Icon/Character/Nan/Nan_2", ResourceKind::Sprite, "Icon/Character/Nan/Nan_2.png"},
        {"Music/Click", ResourceKind::Audio, "Music/Click.ogg"}, // ogg before wav
        {"Font/Game", ResourceKind::Font, "Font/Game.otf"},
        {"Font/Game.otf", ResourceKind::Any, "Font/Game.otf"},
        {"ExcleData/Tables", ResourceKind::Table, "ExcleData/Tables.bytes"},
        {"ExcleData/Tables", ResourceKind::Any, "ExcleData/Tables.bytes"},
        {"Config/Settings", ResourceKind::Json, "Config/Settings.json"},
        {"ExcleData/Tables", ResourceKind::Sprite, std::nullopt}, // wrong kind
        {"Music/Click", ResourceKind::Json, std::nullopt},
        {"Icon/Character/Nan", ResourceKind::Any, std::nullopt}, // a folder is not a resource
        {"Icon/Character/Nan/Nan_3", ResourceKind::Sprite, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::Locate(c.path, c.kind), c.file);
        EXPECT_EQ(Resources::Exists(c.path, c.kind), c.file.has_value());
    }
    // Loading must pick the same file as Locate: the svg, though a png of that name exists.
    auto svg = Resources::LoadText("Icon/Both/Pic", ResourceKind::Sprite);
    ASSERT_TRUE(svg);
    EXPECT_EQ(*svg, "svg wins\n");
    auto bytes = Resources::LoadBytes("ExcleData/Tables", ResourceKind::Table);
    ASSERT_NE(bytes, nullptr);
    // The contents must arrive byte for byte, zero or control values included, with nothing
    // converted as text.
    EXPECT_EQ(*bytes, (ResourceBytes{0x08, 0x01, 0x12, 0x03, 'a', 'b', 'c'}));
}

TEST_F(ResourcesTest, LoadsAreCachedUntilUnloadOrClear) {
    // The counter isn't reset between tests, so only the difference from here on means anything.
    const std::uint64_t reads = Resources::ReadCount();
    auto first = Resources::LoadBytes("ExcleData/Tables");
    auto second = Resources::LoadBytes("ExcleData/Tables", ResourceKind::Table);
    ASSERT_NE(first, nullptr);
    // The two calls ask for different kinds but reach the same file, so they share one buffer and
    // one read.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(Resources::ReadCount(), reads + 1);

    auto json = Resources::LoadJson("Config/Settings");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(Resources::LoadJson("Config/Settings").get(), json.get());

    Resources::Unload("Config/Settings");
    auto reloaded = Resources::LoadJson("Config/Settings");
    ASSERT_NE(reloaded, nullptr);
    // The old value is still held by json, so a different address proves that it was parsed anew.
    EXPECT_NE(reloaded.get(), json.get());
    EXPECT_EQ(*reloaded, *json);
    EXPECT_EQ(Resources::LoadBytes("ExcleData/Tables").get(), first.get())
        << "Unload drops only its own path";

    Resources::ClearCache();
    auto fresh = Resources::LoadBytes("ExcleData/Tables");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh.get(), first.get());
    EXPECT_EQ(*fresh, *first) << "buffers handed out earlier stay valid after a clear";
}

TEST_F(ResourcesTest, ChangedFileIsReadAgainAfterClearCache) {
    ScratchDir scratch;
    testsupport::WriteFile(scratch.Path() / "Config" / "Live.json", "{\"v\": 1}");
    Resources::SetRoot(scratch.Path());
    EXPECT_EQ(Resources::LoadJson("Config/Live")->at("v"), 1);
    testsupport::WriteFile(scratch.Path() / "Config" / "Live.json", "{\"v\": 2}");
    // The file on disk already says 2; the cache isn't checked against it and keeps giving 1 until
    // it is cleared.
    EXPECT_EQ(Resources::LoadJson("Config/Live")->at("v"), 1) << "served from the cache";
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadJson("Config/Live")->at("v"), 2);
}

TEST_F(ResourcesTest, MissingResourceLogsOneLineAndLoadsEmpty) {
    for (const char* path : {"UI/NoSuchPanel", "Map/Map_404"}) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadJson(path), nullptr);
        EXPECT_FALSE(Resources::LoadText(path));
        EXPECT_EQ(Resources::LoadBytes(path, ResourceKind::Sprite), nullptr);
        // Three failed loads give three lines: a repeated miss on the same path is logged again
        // and not swallowed.
        EXPECT_EQ(log.Lines().size(), 3u) << log.All();
        EXPECT_EQ(log.CountContaining(kMissing, path), 3u) << log.All();
    }
    LogCapture quiet;
    EXPECT_FALSE(Resources::Exists("UI/NoSuchPanel"));
    EXPECT_TRUE(quiet.Lines().empty()) << "asking whether something exists is not an error";
}

TEST_F(ResourcesTest, JsonAllowsCommentsAndReportsMalformedFiles) {
    auto settings = Resources::LoadJson("Config/Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_DOUBLE_EQ(settings->at("volume").get<double>(), 0.5);
    EXPECT_EQ(settings->at("name").get<std::string>(), "设置");

    LogCapture log;
    // A file that exists but doesn't parse also loads as null, so only the log tells it from a
    // missing one.
    EXPECT_EQ(Resources::LoadJson("Bad/Broken"), nullptr);
    EXPECT_EQ(log.CountContaining("Bad/Broken.json", "malformed JSON"), 1u) << log.All();
}

TEST_F(ResourcesTest, FolderListingIsNaturallyOrderedAndFiltered) {
    // Names come back without extension, in the form the load functions accept. Plain text order
    // would put Nan_10 before Nan_2.
    EXPECT_EQ(Resources::List("Icon/Character/Nan", ResourceKind::Sprite),
              (std::vector<std::string>{"Icon/Character/Nan/Nan_1", "Icon/Character/Nan/Nan_2",
                                        "Icon/Character/Nan/Nan_10"}));
    EXPECT_EQ(Resources::List("Music", ResourceKind::Audio), (std::vector<std::string>{"Music/Click"}));
    EXPECT_TRUE(Resources::List("Icon/Character/Nv").empty());
    LogCapture log;
    EXPECT_TRUE(Resources::List("../tests").empty());
    EXPECT_EQ(log.CountContaining("refused"), 1u);
}

TEST(NaturalOrder, DigitRunsCompareByValue) {
    struct Case {
        const char* a;
        const char* b;
    };
    // Each pair is in strict order.
    for (const Case& c : std::vector<Case>{{"Nan_2", "Nan_10"},
                                           {"Nan_9", "Nan_10"},
                                           {"a", "a1"},
                                           {"a1", "b"},
                                           {"Nan_1", "Nan_01"},
                                           {"x2y", "x2z"},
                                           {"x10", "x10a"},
                                           {"x99999999999999999999", "x100000000000000000000"}}) {
        // Both directions are checked, since a comparison that said true twice would break
        // sorting. Nan_1 and Nan_01 have equal values, so the one with fewer leading zeros goes
        // first and different names never tie. The last pair goes beyond 64 bits, so digit runs
        // can't be compared by converting them to integers.
        EXPECT_TRUE(NaturalLess(c.a, c.b)) << c.a << " < " << c.b;
        EXPECT_FALSE(NaturalLess(c.b, c.a)) << c.b << " < " << c.a;
    }
    // A strict order never puts a name before itself, which std::sort relies on.
    EXPECT_FALSE(NaturalLess("Nan_7", "Nan_7"));
}

TEST(AssetRoot, FlagThenBesideTheBinaryThenTheBuildTree) {
    ScratchDir scratch;
    // The binary's folder is build/debug/src/app, so build/debug is the build tree two folders up.
    const fs::path build = scratch.Path() / "build" / "debug";
    const fs::path appDir = build / "src" / "app";
    fs::create_directories(appDir);
    std::string error;

    EXPECT_FALSE(Resources::FindAssetRoot(std::nullopt, appDir, error));
    // With no folder found, the message must name each place that was tried.
    EXPECT_NE(error.find((appDir / "assets").string()), std::string::npos) << error;
    EXPECT_NE(error.find((build / "assets").string()), std::string::npos) << error;

    // Folders are added from the least preferred to the most preferred, and the earlier ones stay.
    // Each result therefore shows which place wins and not just which one exists.
    fs::create_directories(build / "assets");
    EXPECT_EQ(Resources::FindAssetRoot(std::nullopt, appDir, error), build / "assets");

    fs::create_directories(appDir / "assets");
    EXPECT_EQ(Resources::FindAssetRoot(std::nullopt, appDir, error), appDir / "assets");

    // A folder given explicitly is taken as the root itself, with no "assets" added, and wins over
    // both others.
    EXPECT_EQ(Resources::FindAssetRoot(scratch.Path(), appDir, error), scratch.Path());
    // Emptied so that the check below sees only the message of the next call.
    error.clear();
    EXPECT_FALSE(Resources::FindAssetRoot(scratch.Path() / "nope", appDir, error))
        << "an explicit folder that is missing is an error, not a fallback";
    EXPECT_NE(error.find("--assets"), std::string::npos) << error;
}

// Installed as <prefix>/bin/seatwise with <prefix>/share/seatwise: found from the binary wherever the
// prefix is, ahead of a build tree two folders up.
TEST(AssetRoot, InstalledTreeIsFoundRelativeToTheBinary) {
    ScratchDir scratch;
    const fs::path prefix = scratch.Path() / "moved" / "prefix";
    fs::create_directories(prefix / "bin");
    // Lies two folders above prefix/bin, where a build tree's assets would be. It is found as long
    // as share/seatwise doesn't exist and must lose once it does.
    fs::create_directories(scratch.Path() / "moved" / "assets");
    std::string error;
    EXPECT_EQ(Resources::FindAssetRoot(std::nullopt, prefix / "bin", error),
              scratch.Path() / "moved" / "assets");

    fs::create_directories(prefix / "share" / "seatwise");
    EXPECT_EQ(Resources::FindAssetRoot(std::nullopt, prefix / "bin", error), prefix / "share" / "seatwise");
    // In std::filesystem the parent of "bin/" is "bin" and not the folder above it, so going up
    // without allowing for the slash would end one level too low.
    EXPECT_EQ(Resources::FindAssetRoot(std::nullopt, prefix / "bin/", error), prefix / "share" / "seatwise")
        << "SDL_GetBasePath ends the folder with a slash";
}
