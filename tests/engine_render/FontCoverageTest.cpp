// Every character of every shipped text exists in the built font: the tables
// sheets, the JSON assets and content, and the game's code.
#include "engine/render/Fonts.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The characters of `text` that the font lacks: the game's own font query.
std::set<char32_t> Missing(const std::string& text) {
    const std::u32string missing = Fonts::MissingCharacters(text);
    return {missing.begin(), missing.end()};
}

std::vector<fs::path> ShippedTextFiles() {
    const fs::path source = SEATWISE_SOURCE_DIR;
    std::vector<fs::path> files;
    auto add = [&](const fs::path& dir, std::initializer_list<const char*> extensions) {
        if (!fs::exists(dir)) return;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            for (const char* ext : extensions) {
                if (entry.path().extension() == ext) files.push_back(entry.path());
            }
        }
    };
    add(source / "content", {".csv", ".json"});
    add(source / "assets", {".json"});
    add(source / "src/game", {".cpp", ".h"});
    return files;
}

class FontCoverageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(SEATWISE_TEST_ASSETS);
        Fonts::SetOverrideFile(std::nullopt);
        std::string error;
        ASSERT_TRUE(Fonts::CheckDefault(error)) << error;
    }
    void TearDown() override { Fonts::Clear(); }
};

TEST_F(FontCoverageTest, EveryShippedCharacterIsInTheFont) {
    const auto files = ShippedTextFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const auto missing = Missing(ReadAll(file));
        std::u32string list(missing.begin(), missing.end());
        EXPECT_TRUE(missing.empty()) << file
                                     << " has characters the font lacks: " << RichText::EncodeUtf8(list);
    }
}

TEST_F(FontCoverageTest, CheckCatchesAMissingCharacter) {
    // A character no shipped text uses (and hence not in the subset) must be reported; ASCII never is.
    EXPECT_EQ(Missing("abc 座位"), std::set<char32_t>{});
    EXPECT_EQ(Missing("x\U0001F99Cy"), std::set<char32_t>{U'\U0001F99C'});
    EXPECT_EQ(Missing("齉"), std::set<char32_t>{U'齉'});
}

} // namespace
