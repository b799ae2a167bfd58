// A frame whose picture would not change is not drawn, and every kind of change
// is; opaque art is known as such; the sprite cache lets go of CPU copies and
// unused rasters and makes them again when they are wanted.
#include "PixelSupport.h"

#include "engine/core/TestApp.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextTextures.h"
#include "engine/ui/Text.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

using namespace engine;
using namespace pixels;

namespace idleframe {

const char* const kPortrait = "Icon/Character/Nan/Nan_1";

struct Scene {
    GameObject* canvas;
    GameObject* portrait;
    Image* image;
    Text* text;
};

Scene Build() {
    Scene s;
    s.canvas = MakeCanvas(0.5f, kBackdrop);
    s.portrait = Place("Portrait", s.canvas, {-200, 400}, {300, 300});
    s.image = s.portrait->AddComponent<Image>();
    s.image->SetSprite(kPortrait);
    GameObject* label = Place("Label", s.canvas, {0, -300}, {800, 120});
    s.text = label->AddComponent<Text>();
    s.text->SetText("第1关");
    s.text->SetFontSize(60);
    return s;
}

TEST(IdleFrameTest, AnUnchangedFrameIsNotDrawnAndEveryChangeIs) {
    BuiltAssets assets;
    struct Change {
        const char* name;
        std::function<void(Scene&)> apply;
    };
    const Change changes[] = {
        {"moved",
         [](Scene& s) {
             s.portrait->GetComponent<RectTransform>()->SetAnchoredPosition({-180, 400});
         }},
        {"scaled",
         [](Scene& s) {
             s.portrait->GetTransform().SetLocalScale({1.2f, 1.2f, 1});
         }},
        {"recoloured", [](Scene& s) { s.image->SetColor(Color(1, 0.5f, 0.5f, 1)); }},
        {"faded", [](Scene& s) { s.image->SetColor(Color(1, 1, 1, 0.5f)); }},
        {"hidden", [](Scene& s) { s.portrait->SetActive(false); }},
        {"text changed", [](Scene& s) { s.text->SetText("第2关"); }},
        {"sprite changed", [](Scene& s) { s.image->SetSprite("Icon/Character/Nv/Nv_1"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        TestApp app;
        std::string error;
        auto renderer = Renderer::CreateHeadless(kW, kH, error);
        ASSERT_TRUE(renderer) << error;
        Scene scene = Build();
        FrameRenderer frames(*renderer);
        EXPECT_TRUE(frames.Render().drawn) << "the first frame";
        EXPECT_FALSE(frames.Render().drawn) << "nothing changed";
        c.apply(scene);
        EXPECT_TRUE(frames.Render().drawn);
        const Surface changed = Read(*renderer);
        EXPECT_FALSE(frames.Render().drawn) << "nothing changed since";
        frames.Invalidate();
        EXPECT_TRUE(frames.Render().drawn) << "asked to draw again";
        // What stays on screen is what a full drawing of the changed scene gives.
        EXPECT_EQ(LargestDifference(changed.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);
    }
}

TEST(IdleFrameTest, TheAppIsToldWhetherAFrameWasDrawn) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    Scene scene = Build();
    FrameRenderer frames(*renderer);
    frames.Attach(app);
    app.RunFrames(2);
    EXPECT_FALSE(app.LastFrameDrawn());
    scene.text->SetText("第3关");
    app.RunFrames(1);
    EXPECT_TRUE(app.LastFrameDrawn());
}

TEST(IdleFrameTest, OpaqueArtIsKnownAndDrawsAsBefore) {
    FixtureAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    SpriteCache& sprites = renderer->Sprites();
    SDL_Texture* solid = sprites.Get("Art/TwoTone", {120, 120});
    ASSERT_TRUE(solid);
    EXPECT_TRUE(sprites.IsOpaque(solid));
    // A copy with blending over a backdrop gives the same pixels as the plain copy used for it.
    GameObject* canvas = MakeCanvas(1.0f, kBackdrop);
    Place("Solid", canvas, {0, 0}, {240, 240})->AddComponent<Image>()->SetSprite("Art/TwoTone");
    FrameRenderer frames(*renderer);
    frames.Render();
    const Surface plain = Read(*renderer);
    auto reference = Renderer::CreateHeadless(kW, kH, error);
    reference->Clear(kBackdrop);
    SDL_Texture* texture = reference->Sprites().Get("Art/TwoTone", {240, 240});
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{kW / 2 - 120, kH / 2 - 120, 240, 240};
    SDL_RenderCopy(reference->Sdl(), texture, nullptr, &dst);
    EXPECT_EQ(LargestDifference(plain.get(), Read(*reference).get(), {0, 0, kW, kH}), 0);
}

TEST(IdleFrameTest, TranslucentArtIsNotOpaque) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    SDL_Texture* portrait = renderer->Sprites().Get(kPortrait, {128, 128});
    ASSERT_TRUE(portrait);
    EXPECT_FALSE(renderer->Sprites().IsOpaque(portrait));
}

TEST(IdleFrameTest, CopiesAndUnusedRastersAreFreedAndMadeAgainWhenWanted) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    SpriteCache& sprites = renderer->Sprites();
    sprites.SetPixelsInTextures(false); // as on a GPU, whose textures are not read back
    Scene scene = Build();
    FrameRenderer frames(*renderer);
    frames.Render();
    const Surface before = Read(*renderer);
    ASSERT_GT(sprites.PixelCopyCount(), 0u);
    for (std::uint64_t i = 0; i < SpriteCache::kKeepFrames + 2; ++i)
        frames.Render();
    EXPECT_EQ(sprites.PixelCopyCount(), 0u) << "no copy was made from them for a while";
    // A new size needs a new copy: the pixels are made again and look as before.
    scene.portrait->GetComponent<RectTransform>()->SetSizeDelta({310, 310});
    frames.Render();
    scene.portrait->GetComponent<RectTransform>()->SetSizeDelta({300, 300});
    frames.Render();
    EXPECT_EQ(LargestDifference(before.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);

    // Drawn at its raster's own size (on the half-scale canvas), the portrait holds the raster's texture.
    // It leaves the screen: over the budget, its raster goes once unused for a while.
    const SpriteRaster raster = sprites.Raster(kPortrait, {150, 150});
    scene.portrait->GetComponent<RectTransform>()->SetSizeDelta(
        {static_cast<float>(raster.w) * 2.0f, static_cast<float>(raster.h) * 2.0f});
    frames.Render();
    const Surface exact = Read(*renderer);
    const std::size_t held = sprites.HeldRasterCount();
    ASSERT_GT(held, 0u);
    const std::uint64_t rasters = sprites.RasterCount();
    scene.portrait->SetActive(false);
    for (std::uint64_t i = 0; i < SpriteCache::kKeepFrames + 2; ++i)
        frames.Render();
    EXPECT_EQ(sprites.HeldRasterCount(), held) << "within the budget rasters stay";
    sprites.SetOutputPixels(1); // a budget of a few bytes
    frames.Render();
    EXPECT_LT(sprites.HeldRasterCount(), held);
    scene.portrait->SetActive(true);
    frames.Render();
    EXPECT_GT(sprites.RasterCount(), rasters) << "rasterised again";
    EXPECT_EQ(LargestDifference(exact.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);
}

// A software renderer's textures are written and read where they lie: no CPU copy is kept, and every
// derived copy (resized, tinted, mirrored, nine-slice) comes out as from a kept copy.
TEST(IdleFrameTest, SoftwareTexturesAreReadInPlaceWithTheSamePixels) {
    BuiltAssets assets;
    std::vector<Surface> pictures;
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in place" : "from CPU copies");
        TestApp app;
        std::string error;
        auto renderer = Renderer::CreateHeadless(kW, kH, error);
        ASSERT_TRUE(renderer) << error;
        SpriteCache& sprites = renderer->Sprites();
        EXPECT_TRUE(sprites.PixelsInTextures()) << "the default of a software renderer";
        sprites.SetPixelsInTextures(inPlace);
        Scene scene = Build();
        scene.image->SetColor(Color::FromBytes(0xFF, 0xC0, 0x60));
        scene.portrait->GetTransform().SetLocalScale({-1.1f, 1, 1});
        GameObject* plate = Place("Plate", scene.canvas, {200, 0}, {500, 260});
        auto* sliced = plate->AddComponent<Image>();
        sliced->SetSprite(kPortrait);
        sliced->SetType(ImageType::Sliced);
        sliced->SetBorder({60, 60, 60, 60});
        FrameRenderer frames(*renderer);
        const FrameStats stats = frames.Render();
        EXPECT_GE(stats.spritesResized, 2u) << "the portrait and the plate through derived copies";
        EXPECT_EQ(sprites.PixelCopyCount() == 0, inPlace);
        pictures.push_back(Read(*renderer));
    }
    EXPECT_EQ(LargestDifference(pictures[0].get(), pictures[1].get(), {0, 0, kW, kH}), 0);
}

// Entering a level or going home leaves a scene's art behind: it goes with the first frame of the new
// scene, within the budgets or not, and the art both scenes show is drawn as before.
TEST(IdleFrameTest, ALoadedSceneReleasesTheArtOfTheSceneLeftBehind) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    SpriteCache& sprites = renderer->Sprites();
    app.Scenes().Register("Room", [](engine::Scene&) { Build(); });
    app.Scenes().Register("Hall", [](engine::Scene&) {
        Place("Portrait", MakeCanvas(0.5f, kBackdrop), {-200, 400}, {300, 300})
            ->AddComponent<Image>()
            ->SetSprite(kPortrait);
    });
    app.Scenes().Register("Empty", [](engine::Scene&) { MakeCanvas(0.5f, kBackdrop); });
    FrameRenderer frames(*renderer);
    frames.Attach(app);
    app.Scenes().LoadScene("Room");
    app.RunFrames(2);
    const Surface room = Read(*renderer);
    ASSERT_GT(sprites.TextureCount(), 0u);
    ASSERT_LT(sprites.TextureBytes(), sprites.RasterBudget()) << "the budgets alone would keep them";

    app.Scenes().LoadScene("Hall");
    app.RunFrames(2);
    EXPECT_EQ(sprites.TextureCount(), 1u) << "the hall's portrait";
    // The portrait sits where it sat in the room; only the label is gone.
    EXPECT_EQ(LargestDifference(room.get(), Read(*renderer).get(), {0, 0, kW, kH / 2}), 0);

    app.Scenes().LoadScene("Empty");
    app.RunFrames(2);
    EXPECT_EQ(sprites.TextureCount(), 0u);
    EXPECT_EQ(sprites.DerivedTextureCount(), 0u);
    EXPECT_EQ(sprites.TextureBytes(), 0u);
}

// A text that goes and comes back with the same words (a panel closed and opened again) is drawn from
// the texture it had: no glyph is rasterised; one gone for long is let go.
TEST(IdleFrameTest, TextShownAgainSoonRasterisesNoGlyph) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    Scene scene = Build();
    FrameRenderer frames(*renderer);
    frames.Attach(app);
    app.RunFrames(1);
    ASSERT_GT(frames.LastStats().glyphsRasterised, 0u);
    const Surface shown = Read(*renderer);
    auto label = [&] {
        auto* text = Place("Label", scene.canvas, {0, -300}, {800, 120})->AddComponent<Text>();
        text->SetText("第1关");
        text->SetFontSize(60);
        return text->GetGameObject();
    };
    GameObject* gone = scene.text->GetGameObject();
    for (const std::uint64_t away : {std::uint64_t{30}, TextTextures::kKeepFrames + 10}) {
        SCOPED_TRACE(away);
        Destroy(gone);
        app.RunFrames(static_cast<int>(away));
        gone = label();
        app.RunFrames(1);
        if (away < TextTextures::kKeepFrames)
            EXPECT_EQ(frames.LastStats().glyphsRasterised, 0u);
        else
            EXPECT_GT(frames.LastStats().glyphsRasterised, 0u) << "let go after a while";
        EXPECT_EQ(LargestDifference(shown.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);
    }
}

// A text whose scale moves (a panel popping in) is drawn scaled from the texture it has instead of being
// rendered again every frame; once it rests it is crisp at its scale again.
TEST(IdleFrameTest, ATextWhoseScaleMovesIsNotRenderedEveryFrame) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    Scene scene = Build();
    FrameRenderer frames(*renderer);
    frames.Attach(app);
    app.RunFrames(1);
    const Surface rest = Read(*renderer);
    Transform& t = scene.text->GetGameObject()->GetTransform();
    std::uint64_t glyphs = 0;
    for (const float s : {1.04f, 1.08f, 1.1f, 1.06f, 1.02f, 0.98f, 1.0f}) {
        t.SetLocalScale({s, s, 1});
        app.RunFrames(1);
        glyphs += frames.LastStats().glyphsRasterised;
        EXPECT_TRUE(frames.LastStats().drawn);
    }
    EXPECT_EQ(glyphs, 0u);
    t.SetLocalScale({1.5f, 1.5f, 1});
    app.RunFrames(1);
    EXPECT_GT(frames.LastStats().glyphsRasterised, 0u) << "too far from the texture's scale";
    t.SetLocalScale({1, 1, 1});
    app.RunFrames(2);
    EXPECT_EQ(LargestDifference(rest.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);
}

} // namespace idleframe

namespace idleframe {

// A nine-slice whose size moves makes no plate at every in-between size: under a scale tween (a panel
// popping in) the plate it has is drawn scaled, and the sizes of a growing bar are kept only in passing.
TEST(IdleFrameTest, ANineSliceWhoseSizeMovesKeepsNoPlateOfEachSize) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    SpriteCache& sprites = renderer->Sprites();
    GameObject* canvas = MakeCanvas(0.5f, kBackdrop);
    GameObject* plate = Place("Plate", canvas, {0, 0}, {500, 260});
    auto* image = plate->AddComponent<Image>();
    image->SetSprite(kPortrait);
    image->SetType(ImageType::Sliced);
    image->SetBorder({60, 60, 60, 60});
    FrameRenderer frames(*renderer);
    frames.Attach(app);
    app.RunFrames(2);
    const Surface rest = Read(*renderer);
    const std::uint64_t made = sprites.DerivedCount();
    Transform& t = plate->GetTransform();
    for (const float s : {1.04f, 1.08f, 1.1f, 1.06f, 1.02f, 0.98f, 1.0f}) {
        t.SetLocalScale({s, s, 1});
        app.RunFrames(1);
        EXPECT_TRUE(frames.LastStats().drawn);
    }
    EXPECT_EQ(sprites.DerivedCount(), made) << "the pop drew the plate it had";
    app.RunFrames(1);
    EXPECT_EQ(LargestDifference(rest.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);

    // A bar growing in width (not a scale): a plate a frame, each let go soon after.
    auto* rect = plate->GetComponent<RectTransform>();
    const std::size_t held = sprites.DerivedTextureCount();
    for (int w = 510; w <= 700; w += 10) {
        rect->SetSizeDelta({static_cast<float>(w), 260});
        app.RunFrames(1);
    }
    EXPECT_GT(sprites.DerivedCount(), made + 10);
    app.RunFrames(static_cast<int>(SpriteCache::kKeepPassingFrames) + 2);
    EXPECT_EQ(sprites.DerivedTextureCount(), held + 1) << "the size it rests at, beside the one before";
    // At rest it is crisp: as a renderer of its own draws that size from the start.
    const Surface grown = Read(*renderer);
    auto fresh = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(fresh) << error;
    FrameRenderer freshFrames(*fresh);
    freshFrames.Render();
    EXPECT_EQ(LargestDifference(grown.get(), Read(*fresh).get(), {0, 0, kW, kH}), 0);
}

} // namespace idleframe

namespace idleframe {

// A raster shown only through a derived texture (a picture drawn at its exact size) lets go of its own
// texture when the store gives it back: the picture stays as it was, and a new size reads it back
// without the SVG rasteriser.
TEST(IdleFrameTest, ARasterShownOnlyThroughACopyLetsGoOfItsTexture) {
    BuiltAssets assets;
    // A folder of this process's own: another checkout may run the same test on the machine.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("seatwise-lazy-rasters-" + std::to_string(getpid()));
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    SpriteCache& sprites = renderer->Sprites();
    sprites.Store().AddFolder(folder, true);
    Scene scene = Build();
    FrameRenderer frames(*renderer);
    frames.Attach(app);
    app.RunFrames(1);
    const Surface shown = Read(*renderer);
    ASSERT_EQ(sprites.HeldRasterCount(), 1u) << "the portrait's raster, read for its exact-size copy";
    const std::uint64_t made = sprites.RasterCount();
    app.RunFrames(static_cast<int>(SpriteCache::kKeepStoredFrames) + 2);
    EXPECT_EQ(sprites.HeldRasterCount(), 0u);
    EXPECT_EQ(sprites.RasterCount(), made) << "its copy drew on without it";
    frames.Invalidate();
    app.RunFrames(1);
    EXPECT_EQ(LargestDifference(shown.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);

    const std::uint64_t rasterised = sprites.SvgRasterCount();
    auto* rect = scene.portrait->GetComponent<RectTransform>();
    rect->SetSizeDelta({310, 310});
    app.RunFrames(1);
    EXPECT_GT(sprites.RasterCount(), made) << "read again for the new size";
    EXPECT_EQ(sprites.SvgRasterCount(), rasterised) << "from the store";
    rect->SetSizeDelta({300, 300});
    app.RunFrames(1);
    EXPECT_EQ(LargestDifference(shown.get(), Read(*renderer).get(), {0, 0, kW, kH}), 0);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace idleframe
