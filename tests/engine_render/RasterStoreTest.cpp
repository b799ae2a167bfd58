// Rasters kept between runs: a second start draws the same pixels without the
// SVG rasteriser, art that changed or another size misses, a damaged file is
// drawn again, and a folder that cannot be written costs only time.
#include "PixelSupport.h"

#include "engine/core/TestApp.h"
#include "engine/render/RasterStore.h"
#include "engine/render/SpriteCache.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace pixels;

namespace {

namespace fs = std::filesystem;

const char* const kStoredPortrait = "Icon/Character/Nan/Nan_1";

struct RasterFolder {
    fs::path dir =
        fs::temp_directory_path() / ("seatwise-rasters-" + std::to_string(SDL_GetPerformanceCounter()));
    ~RasterFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// What a headless renderer with a store in `folder` draws of the portrait at 150 px: its texture's
// pixels and how often it ran the rasteriser.
struct StoredDraw {
    Surface pixels{nullptr, &SDL_FreeSurface};
    std::uint64_t rasterised = 0;
    std::uint64_t loaded = 0;
};
StoredDraw DrawPortrait(const fs::path& folder, bool writable, Vec2 size = {150, 150}) {
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    EXPECT_TRUE(renderer) << error;
    StoredDraw drawn;
    if (!renderer) return drawn;
    renderer->Sprites().Store().AddFolder(folder, writable);
    SDL_Texture* texture = renderer->Sprites().Get(kStoredPortrait, size);
    EXPECT_TRUE(texture);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    renderer->Clear(Color::FromBytes(0, 0, 0, 0));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect to{0, 0, w, h};
    SDL_RenderCopy(renderer->Sdl(), texture, nullptr, &to);
    drawn.pixels = Read(*renderer);
    drawn.rasterised = renderer->Sprites().SvgRasterCount();
    drawn.loaded = renderer->Sprites().Store().Loads();
    return drawn;
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        out.push_back(entry.path());
    return out;
}

} // namespace

TEST(RasterStoreTest, ASecondStartDrawsTheSamePixelsWithoutTheRasteriser) {
    BuiltAssets assets;
    TestApp app;
    RasterFolder cache;
    const StoredDraw first = DrawPortrait(cache.dir, true);
    EXPECT_EQ(first.rasterised, 1u);
    ASSERT_EQ(FilesIn(cache.dir).size(), 1u) << "one raster kept";

    const StoredDraw second = DrawPortrait(cache.dir, true);
    EXPECT_EQ(second.rasterised, 0u);
    EXPECT_EQ(second.loaded, 1u);
    EXPECT_EQ(LargestDifference(first.pixels.get(), second.pixels.get(), {0, 0, kW, kH}), 0);

    // A store that is only read (the one shipped with the game) serves it as well and gets nothing new.
    const StoredDraw shipped = DrawPortrait(cache.dir, false, {300, 300});
    EXPECT_EQ(shipped.rasterised, 1u) << "another size is another raster";
    EXPECT_EQ(FilesIn(cache.dir).size(), 1u);
}

TEST(RasterStoreTest, AnotherSizeOrChangedArtMissesAndADamagedFileIsIgnored) {
    const ResourceBytes art{'<', 's', 'v', 'g', '>'}, edited{'<', 's', 'v', 'g', ' ', '>'};
    EXPECT_NE(RasterStore::FileName(art, 10, 10), RasterStore::FileName(art, 10, 11));
    EXPECT_NE(RasterStore::FileName(art, 10, 10), RasterStore::FileName(edited, 10, 10));

    RasterFolder cache;
    RasterStore store;
    store.AddFolder(cache.dir, true);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, 0x80FF4020u);
    ASSERT_TRUE(store.Save(art, *pixels));
    SDL_Surface* back = store.Load(art, 10, 10);
    ASSERT_TRUE(back);
    EXPECT_EQ(static_cast<const Uint32*>(back->pixels)[55], 0x80FF4020u) << "colour and alpha kept exactly";
    SDL_FreeSurface(back);
    EXPECT_EQ(store.Load(edited, 10, 10), nullptr);
    // Decoded in place (into a texture's own pixels): the same pixels, and only into a target of its size.
    const auto stored = store.Find(art, 10, 10);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(store.Find(edited, 10, 10));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(store.DecodeInto(*stored, *target));
    EXPECT_EQ(static_cast<const Uint32*>(target->pixels)[55], 0x80FF4020u);
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 10, 11, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(store.DecodeInto(*stored, *other));
    SDL_FreeSurface(other);
    SDL_FreeSurface(target);

    // Cut short (a full disk, a killed writer): not used, and written again by the next save.
    const fs::path file = cache.dir / RasterStore::FileName(art, 10, 10);
    fs::resize_file(file, fs::file_size(file) / 2);
    EXPECT_EQ(store.Load(art, 10, 10), nullptr);
    EXPECT_FALSE(store.Find(art, 10, 10) && store.DecodeInto(*store.Find(art, 10, 10), *pixels));
    ASSERT_TRUE(store.Save(art, *pixels));
    back = store.Load(art, 10, 10);
    EXPECT_TRUE(back);
    SDL_FreeSurface(back);
    SDL_FreeSurface(pixels);
}

TEST(RasterStoreTest, AFolderThatCannotBeWrittenOnlyCostsTime) {
    BuiltAssets assets;
    TestApp app;
    RasterFolder blocked;
    std::ofstream(blocked.dir.string()) << "a file where the folder should be";
    const StoredDraw drawn = DrawPortrait(blocked.dir / "rasters", true);
    EXPECT_EQ(drawn.rasterised, 1u);
    EXPECT_GT(Distance(At(drawn.pixels.get(), 75, 75), {0, 0, 0, 0}), 40) << "the portrait is drawn";
}
