// Sprite files a player's storage could hold in place of the game's art: each
// is refused with a line naming the file and why, drawn as nothing, and the
// game goes on (no crash, no decoder left holding memory). The game's own
// kinds of file still draw.
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteFileCheck.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test writes sprite files into a private scratch asset root, asks a headless renderer's
// SpriteCache for them, and judges the outcome by the returned values and by the log lines
// captured along the way. SetUp points Resources at that root and hooks the log before creating
// the renderer, and TearDown undoes this in reverse. The file-writing and line-counting helpers
// share dir_ and lines_, so a test that checks several files clears lines_ before each one whose
// messages it counts.
class SpriteFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps runs at the same time out of each other's files. The asset root
        // is the "assets" folder below dir_, not dir_ itself, which leaves room for a file that
        // exists but lies outside the root.
        dir_ = fs::temp_directory_path() / ("seatwise-sprites-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_ / "assets" / "Art");
        Resources::SetRoot(dir_ / "assets");
        Log::SetStderrLevel(LogLevel::Error);
        // The observer holds its own shared_ptr to the vector, so the lines stay alive for as long
        // as the hook is installed. Each string_view is copied into a string because the text it
        // points to may not outlast the call.
        Log::SetObserver([lines = lines_](LogLevel, std::string_view line) { lines->emplace_back(line); });
        std::string error;
        renderer_ = Renderer::CreateHeadless(64, 64, error);
        ASSERT_TRUE(renderer_) << error;
    }
    void TearDown() override {
        // The renderer goes first, while the observer is still in place and before its files are
        // deleted. The log hook, stderr level and resource cache are global, so leaving them set
        // would carry over into the next test.
        renderer_.reset();
        Log::SetObserver(nullptr);
        Log::SetStderrLevel(LogLevel::Debug);
        Resources::ClearCache();
        fs::remove_all(dir_);
    }
    void Write(const std::string& file, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a sprite is requested. Binary mode and a std::string keep line endings and
        // embedded zero bytes intact.
        std::ofstream(dir_ / "assets" / "Art" / file, std::ios::binary) << bytes;
    }
    // Counts lines that contain both texts. With b left empty, find returns 0 and only a decides.
    std::size_t Lines(const std::string& a, const std::string& b = {}) const {
        std::size_t n = 0;
        for (const std::string& line : *lines_)
            n += line.find(a) != std::string::npos && line.find(b) != std::string::npos;
        return n;
    }
    std::string All() const {
        std::string out;
        for (const std::string& line : *lines_)
            out += line + "\n";
        return out;
    }
    SpriteCache& Sprites() { return renderer_->Sprites(); }

    fs::path dir_;
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<Renderer> renderer_;
};

// A PNG's signature and header chunk declaring w x h (the rest of the file is not needed to refuse it).
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The length 16 is given because the literal contains zero bytes, which would otherwise end
    // the string early: 8 signature bytes, a 4-byte chunk length of 13, and "IHDR".
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    // PNG stores sizes with the high byte first, so 30000 (0x7530) is written as 00 00 75 30.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    // These five bytes complete the 13 of the header chunk (4 + 4 + 5). The zeros after them fill
    // the checksum's place and pad the file.
    bytes += std::string("\x08\x06\0\0\0", 5); // 8-bit RGBA
    return bytes + std::string(4, '\0') + std::string(64, '\0');
}

std::string Shapes(std::size_t count) {
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)";
    for (std::size_t i = 0; i < count; ++i)
        text += R"(<rect width="64" height="64" fill="#123456"/>)";
    return text + "</svg>";
}

TEST_F(SpriteFilesTest, HostileFilesAreRefusedNamingTheFileAndWhy) {
    // Each file is meant to fail for one reason only. 8193x1 is few pixels in total, so its long
    // side must be what is refused, while 30000x30000 would need 900 million pixels. Flood.svg
    // passes the element limit with its shapes alone, and Large.svg has just ten shapes but enough
    // trailing spaces to pass the byte limit.
    const struct {
        const char* file;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"Empty.svg", "", "it is empty"},
        {"EmptyPicture.png", "", "it is empty"},
        {"Huge.png", PngHeader(30000, 30000), "declares 30000x30000 pixels"},
        {"Wide.png", PngHeader(8193, 1), "declares 8193x1 pixels"},
        {"Zero.png", PngHeader(0, 16), "declares 0x16 pixels"},
        {"Text.png", "just some text, not a picture", "not a PNG image"},
        // Documents the rasteriser would take without a size (and keep some of its memory for).
        {"Cut.svg", "<svg", "declares no size"},
        {"NoSize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)",
         "declares no size"},
        {"ZeroSize.svg", R"(<svg width="0" height="0"></svg>)", "declares no size"},
        {"Html.svg", "<html><body>hello</body></html>", "not an SVG document"},
        {"Flood.svg", Shapes(SpriteLimits::kMaxSvgElements + 1), "more than 5000 elements"},
        {"Large.svg", Shapes(10) + std::string(SpriteLimits::kMaxSvgBytes, ' '),
         "bytes (an SVG document is at most"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.bytes);
        const std::string path = std::string("Art/") + c.file;
        // Starting from an empty list makes the counts below belong to this file alone.
        lines_->clear();
        EXPECT_FALSE(Sprites().NativeSize(path));
        EXPECT_EQ(Sprites().Get(path, {64, 64}), nullptr);
        // NativeSize and Get both ask for the refused file, yet one line is expected, so the
        // second request must not report it again. As the list holds exactly one line, the path,
        // "refused: " and the reason must all stand in it.
        EXPECT_EQ(Lines("sprite \"" + path + "\"", "refused: "), 1u) << All();
        EXPECT_EQ(Lines(c.reason), 1u) << All();
        EXPECT_EQ(lines_->size(), 1u) << "reported once\n" << All();
    }
}

TEST_F(SpriteFilesTest, TheGamesKindsOfFileStillDraw) {
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(dot);
    ASSERT_EQ(IMG_SavePNG(dot, (dir_ / "assets" / "Art" / "Dot.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(dot);
    Write("Box.svg", Shapes(SpriteLimits::kMaxSvgElements - 2)); // <svg> and the shapes: at the limit
    // At 96 pixels to the inch, 1in by 0.5in gives the 96 x 48 expected below.
    Write("Inch.svg", R"(<svg width="1in" height="0.5in"><rect width="96" height="48"/></svg>)");
    const struct {
        const char* path;
        Vec2 size;
    } cases[] = {{"Art/Dot", {3, 2}}, {"Art/Box", {64, 64}}, {"Art/Inch", {96, 48}}};
    // These paths carry no extension, so the lookup has to find both the .png and the .svg files
    // by itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto size = Sprites().NativeSize(c.path);
        ASSERT_TRUE(size) << All();
        EXPECT_EQ(*size, c.size);
        EXPECT_NE(Sprites().Get(c.path, c.size), nullptr) << All();
    }
    EXPECT_TRUE(lines_->empty()) << All();
}

// A sprite path that would leave the asset root is reported as refused, never as a missing sprite.
TEST_F(SpriteFilesTest, PathsLeavingTheAssetRootAreReportedAsRefused) {
    // A well-formed 4 x 4 drawing, so only its location can be the reason for refusing it.
    std::ofstream(dir_ / "Outside.svg") << R"(<svg width="4" height="4"/>)";
    fs::create_symlink(dir_ / "Outside.svg", dir_ / "assets" / "Art" / "Link.svg");
    // The first path leaves the root by its spelling. The second looks as if it stays inside and
    // leaves only once the symlink is followed, so a check of the text alone would let it through.
    for (const char* path : {"../Outside", "Art/Link"}) {
        SCOPED_TRACE(path);
        lines_->clear();
        EXPECT_FALSE(Sprites().NativeSize(path));
        EXPECT_EQ(Lines("refused", path), 1u) << All();
        EXPECT_EQ(Lines("not found"), 0u) << All();
        EXPECT_EQ(Lines("没找到资源"), 0u) << All();
    }
}

} // namespace
