// The level preview: names drawn as the game draws them, clue texts with the
// names in place, and what the rendered picture shows at the start of play and
// with the solution. Renders with the built asset tree (art and font).
#include "LevelPreview.h"
#include "PreviewCommands.h"

#include "engine/platform/Random.h"
#include "engine/render/Fonts.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using game::solver::LevelFile;
using game::solver::LevelSource;
using game::solver::SceneFile;
using game::solver::SourceError;
using nlohmann::json;

// Three chairs in a row facing up at y = 4: seat 1 at x = -2, seat 2 at 0, seat 3 at 2.
SceneFile RowScene() {
    json seats = json::array();
    for (int i = 1; i <= 3; ++i)
        seats.push_back({{"id", i}, {"pos", {(i - 2) * 2.0, 4.0}}, {"face", {0, 1}}, {"rot", 0}});
    return LevelSource::ParseScene({{"name", "row3"},
                                    {"title", "教室"},
                                    {"seats", seats},
                                    {"lines", {{{"kind", "row"}, {"seats", {1, 2, 3}}}}}},
                                   "row3.json");
}

// A man given on seat 1, a cat and a special character to place on seats 2 and 3.
LevelFile RowLevel(const SceneFile& scene, const json& clues, const std::string& catIcon = "Mao_1") {
    json persons = {{{"seat", 1}, {"kind", "男"}, {"given", true}, {"icon", "Nan_1"}},
                    {{"seat", 2}, {"kind", "猫"}, {"icon", catIcon}},
                    {{"seat", 3}, {"kind", "特殊"}, {"name", "机器人小七"}, {"icon", "TeShu_1"}}};
    return LevelSource::ParseLevel(
        {{"mapId", 1}, {"mapName", "Preview_1"}, {"scene", "row3"}, {"persons", persons}, {"clues", clues}},
        "preview-1.json", scene);
}

const std::map<int, std::vector<std::string>> kPools = {{1, {"李明", "张伟", "王强"}}, {3, {"咪咪", "小花"}}};

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        engine::Fonts::Clear();
    }
    SceneFile scene = RowScene();
};

TEST_F(PreviewTest, NamesAreDrawnFromEachPoolWithoutRepeatsAndCustomNamesKept) {
    // Two men and a cat from the pools, the special character by its own name.
    json persons = {{{"seat", 1}, {"kind", "男"}, {"icon", "Nan_1"}},
                    {{"seat", 2}, {"kind", "老头"}, {"icon", "LaoTou_1"}},
                    {{"seat", 3}, {"kind", "猫"}, {"icon", "Mao_1"}}};
    const LevelFile level = LevelSource::ParseLevel(
        {{"mapId", 1}, {"mapName", "P"}, {"scene", "row3"}, {"persons", persons}, {"clues", json::array()}},
        "p.json", scene);
    std::set<std::vector<std::string>> seen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random random(seed);
        const auto names = levels::LevelPreview::DrawNames(level.puzzle, kPools, random);
        ASSERT_EQ(names.size(), 3u);
        EXPECT_NE(names[0], names[1]) << "seed " << seed;
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(std::set<std::string>(kPools.at(1).begin(), kPools.at(1).end()).count(names[i]));
        EXPECT_TRUE(names[2] == "咪咪" || names[2] == "小花");
        engine::Random again(seed);
        EXPECT_EQ(levels::LevelPreview::DrawNames(level.puzzle, kPools, again), names)
            << "a seed gives the same names";
        seen.insert(names);
    }
    EXPECT_GT(seen.size(), 3u) << "the names are drawn at random, not in pool order";

    engine::Random random(1);
    const LevelFile custom = RowLevel(scene, json::array());
    EXPECT_EQ(levels::LevelPreview::DrawNames(custom.puzzle, kPools, random)[2], "机器人小七");
}

TEST_F(PreviewTest, AUsedUpPoolIsAnErrorNotAnEndlessDraw) {
    json persons = json::array();
    for (int i = 1; i <= 3; ++i)
        persons.push_back({{"seat", i}, {"kind", "猫"}, {"icon", "Mao_" + std::to_string(i)}});
    const LevelFile level = LevelSource::ParseLevel(
        {{"mapId", 1}, {"mapName", "P"}, {"scene", "row3"}, {"persons", persons}, {"clues", json::array()}},
        "p.json", scene);
    engine::Random random(7);
    try {
        levels::LevelPreview::DrawNames(level.puzzle, kPools, random);
        FAIL() << "three cats cannot get distinct names from a pool of two";
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("person 3"), std::string::npos) << e.what();
    }
}

TEST_F(PreviewTest, ClueTextsTakeTheNamesInTheirStarOrder) {
    const LevelFile level = RowLevel(scene, {{{"kind", "Between"}, {"persons", {2, 3, 1}}},
                                             {{"kind", "RightOf"}, {"persons", {3, 2}}},
                                             {{"kind", "KindNotAtPlace"}, {"of", "猫"}, {"place", "end"}}});
    const auto texts = levels::LevelPreview::ClueTexts(level.puzzle, {"李明", "咪咪", "机器人小七"});
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "咪咪坐在机器人小七和李明中间");
    EXPECT_EQ(texts[1], "机器人小七坐在咪咪的右手边");
    EXPECT_EQ(texts[2].find('*'), std::string::npos) << texts[2];
}

// The pixel at a world point of the preview (the frame starts at x = -6.6 and y = 12.4).
Uint32 PixelAt(SDL_Surface* image, float x, float y, float pixelsPerUnit) {
    const int px = static_cast<int>((x + 6.6f) * pixelsPerUnit),
              py = static_cast<int>((12.4f - y) * pixelsPerUnit);
    return static_cast<const Uint32*>(image->pixels)[py * (image->pitch / 4) + px];
}

TEST_F(PreviewTest, StartShowsOnlyTheGivenPersonsAndTheSolutionSeatsEveryone) {
    const LevelFile level = RowLevel(scene, {{{"kind", "RightOf"}, {"persons", {3, 2}}}});
    const std::vector<std::string> names{"李明", "咪咪", "机器人小七"};
    const auto start = levels::LevelPreview::Render(level, scene, names, {false});
    const auto solved = levels::LevelPreview::Render(level, scene, names, {true});
    ASSERT_TRUE(start.image && solved.image);
    EXPECT_EQ(start.image->w, 660) << "13.2 units at 50 pixels per unit";
    EXPECT_TRUE(start.warnings.empty()) << start.warnings.front();
    EXPECT_EQ(start.clues, std::vector<std::string>{"机器人小七坐在咪咪的右手边"});

    // The given man is on seat 1 in both; seats 2 and 3 show a bare chair until the solution.
    EXPECT_EQ(PixelAt(start.image.get(), -2, 4, 50), PixelAt(solved.image.get(), -2, 4, 50));
    for (float x : {0.0f, 2.0f})
        EXPECT_NE(PixelAt(start.image.get(), x, 4, 50), PixelAt(solved.image.get(), x, 4, 50))
            << "seat at x " << x;
    // An empty chair and a chair with the given man differ too (the man really is drawn).
    EXPECT_NE(PixelAt(start.image.get(), -2, 4, 50), PixelAt(start.image.get(), 0, 4, 50));
}

TEST_F(PreviewTest, ThePanelGrowsWithTheCluesAndWhatCannotBeDrawnIsReported) {
    const std::vector<std::string> names{"李明", "咪咪", "机器人小七"};
    const auto one = levels::LevelPreview::Render(
        RowLevel(scene, {{{"kind", "RightOf"}, {"persons", {3, 2}}}}), scene, names, {});
    const auto three =
        levels::LevelPreview::Render(RowLevel(scene, {{{"kind", "RightOf"}, {"persons", {3, 2}}},
                                                      {{"kind", "NextTo"}, {"persons", {1, 2}}},
                                                      {{"kind", "NotNextTo"}, {"persons", {1, 3}}}}),
                                     scene, names, {});
    EXPECT_GT(three.image->h, one.image->h + 40) << "two more clue lines of 0.4 units";

    // "龘" is in no text the game ships, so the cut font has no glyph for it.
    const auto odd = levels::LevelPreview::Render(
        RowLevel(scene, {{{"kind", "NextTo"}, {"persons", {1, 2}}, {"text", "*和*龘"}}}), scene, names, {});
    ASSERT_EQ(odd.warnings.size(), 1u);
    EXPECT_NE(odd.warnings[0].find("龘"), std::string::npos) << odd.warnings[0];

    // A portrait the asset tree lacks, and one not yet assigned.
    for (const std::string icon : {"Mao_99", ""}) {
        const auto lost =
            levels::LevelPreview::Render(RowLevel(scene, json::array(), icon), scene, names, {true});
        ASSERT_EQ(lost.warnings.size(), 1u) << "icon \"" << icon << "\"";
        EXPECT_NE(
            lost.warnings[0].find(icon.empty() ? "person 2 has no portrait" : "Icon/Character/Mao/Mao_99"),
            std::string::npos)
            << lost.warnings[0];
    }
}

TEST_F(PreviewTest, AnAssetRootWithoutTheBuiltFontIsAClearError) {
    const fs::path bare =
        fs::temp_directory_path() / ("seatwise-preview-no-font-" + std::to_string(::getpid()));
    fs::create_directories(bare);
    levels::PreviewCommandOptions o;
    o.level = "unused.json";
    o.out = (bare / "out.png").string();
    o.assets = bare.string();
    try {
        levels::RunPreview(o);
        FAIL() << "a preview needs the game's font";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("built font"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(bare / "out.png"));
    fs::remove_all(bare);
}

} // namespace
