// Sprites drawn through exact-size copies (resized, mirrored, tinted, nine-slices
// composed once) look as the renderer's own scaling would draw them, follow
// changes, leave no seams, and do not pile up once unused.
#include "PixelSupport.h"

#include "engine/core/TestApp.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteCache.h"

using namespace engine;
using namespace pixels;

namespace {

const char* const kPortrait = "Icon/Character/Nan/Nan_1";

struct CopyCase {
    const char* name;
    Color tint;
    bool mirrored; // the object is scaled by -1 across
    float fill;    // < 1: a horizontally filled image showing this share
    int tolerance; // a tint is applied with different rounding than the renderer's modulation
};

// The same sprite drawn by SDL itself from the same rasterisation into the same pixel rect.
Surface Reference(const CopyCase& c, SDL_Rect dst, Vec2 rasterPixels) {
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    renderer->Clear(kBackdrop);
    SDL_Texture* texture = renderer->Sprites().Get(kPortrait, rasterPixels);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{0, 0, static_cast<int>(std::lround(tw * c.fill)), th};
    SDL_Rect to = dst;
    to.w = static_cast<int>(std::lround(dst.w * c.fill));
    if (c.mirrored) to.x = dst.x + dst.w - to.w;
    SDL_SetTextureColorMod(texture, c.tint.R8(), c.tint.G8(), c.tint.B8());
    SDL_RenderCopyEx(renderer->Sdl(), texture, &src, &to, 0, nullptr,
                     c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return Read(*renderer);
}

TEST(SpriteCopyTest, ExactSizeCopiesLookAsTheRenderersOwnScaling) {
    BuiltAssets assets;
    const CopyCase cases[] = {
        {"plain", Color::White(), false, 1.0f, 0},
        {"tinted", Color::FromBytes(0xFF, 0xC0, 0x60), false, 1.0f, 3},
        {"mirrored", Color::White(), true, 1.0f, 0},
        {"filled to 60 %", Color::White(), false, 0.6f, 0},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app;
        std::string error;
        auto renderer = Renderer::CreateHeadless(kW, kH, error);
        ASSERT_TRUE(renderer) << error;
        // 0.4615 pixels per unit: the 256-unit portrait at 300 units is 138.46 pixels, rasterised larger.
        GameObject* canvas = MakeCanvas(0.4615f, kBackdrop);
        GameObject* o = Place("Portrait", canvas, {0, 0}, {300, 300});
        auto* image = o->AddComponent<Image>();
        image->SetSprite(kPortrait);
        image->SetColor(c.tint);
        if (c.fill < 1) {
            image->SetType(ImageType::Filled);
            image->SetFillAmount(c.fill);
        }
        if (c.mirrored) o->GetTransform().SetLocalScale({-1, 1, 1});
        FrameRenderer frames(*renderer);
        frames.Render();
        EXPECT_GT(frames.LastStats().spritesResized, 0u) << "drawn through an exact-size copy";
        auto shot = Read(*renderer);
        // The pixel rect: 300 units of 0.4615 px around the centre, edges rounded.
        const float half = 150 * 0.4615f;
        const int x0 = static_cast<int>(std::floor(kW / 2.0f - half + 0.5f)),
                  x1 = static_cast<int>(std::floor(kW / 2.0f + half + 0.5f));
        const int y0 = static_cast<int>(std::floor(kH / 2.0f - half + 0.5f)),
                  y1 = static_cast<int>(std::floor(kH / 2.0f + half + 0.5f));
        const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        auto reference = Reference(c, dst, {300 * 0.4615f, 300 * 0.4615f});
        EXPECT_LE(
            LargestDifference(shot.get(), reference.get(), {dst.x - 2, dst.y - 2, dst.w + 4, dst.h + 4}),
            c.tolerance);
        // And it shows the portrait at all (not the backdrop).
        EXPECT_GT(Distance(At(shot.get(), kW / 2 - (c.mirrored ? -20 : 20), kH / 2), {0x20, 0x40, 0xA0, 255}),
                  40);
    }
}

TEST(SpriteCopyTest, CopiesFollowTintAndSizeAndGoWhenUnused) {
    BuiltAssets assets;
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    GameObject* canvas = MakeCanvas(0.5f, kBackdrop);
    GameObject* o = Place("Card", canvas, {0, 0}, {500, 300});
    auto* image = o->AddComponent<Image>();
    image->SetSprite("Art/Panel/Card");
    image->SetType(ImageType::Sliced);
    image->SetBorder({48, 58, 48, 48});
    FrameRenderer frames(*renderer);
    frames.Render();
    const Rgba white = At(Read(*renderer).get(), kW / 2, kH / 2);
    EXPECT_EQ(frames.Render().spritesResized, 0u) << "an unchanged image reuses its copy";

    image->SetColor(Color(1, 0, 0, 1));
    frames.Render();
    const Rgba red = At(Read(*renderer).get(), kW / 2, kH / 2);
    EXPECT_GT(white.g, 200);
    EXPECT_LT(red.g, 30) << "the new tint shows";
    EXPECT_GT(red.r, 200);

    o->GetComponent<RectTransform>()->SetSizeDelta({600, 300});
    frames.Render();
    const SDL_Rect box = InkBox(Read(*renderer).get(), {0, 0, kW, kH}, {0x20, 0x40, 0xA0, 255});
    EXPECT_NEAR(box.w, 300, 1) << "the new size shows";

    o->SetActive(false);
    for (std::uint64_t i = 0; i < SpriteCache::kKeepFrames + 2; ++i)
        frames.Render();
    EXPECT_EQ(renderer->Sprites().DerivedTextureCount(), 0u) << "copies not drawn for a while are dropped";
}

struct SeamCase {
    float scale;
    Vec2 size; // canvas units
};

TEST(SpriteCopyTest, NineSliceHasNoSeamsAtFractionalScales) {
    FixtureAssets assets;
    const SeamCase cases[] = {{0.4615f, {333.3f, 177.7f}},
                              {0.37f, {411, 263}},
                              {0.73f, {251.5f, 149.1f}},
                              {1.0f / 3.0f, {500, 400}}};
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        TestApp app;
        std::string error;
        auto renderer = Renderer::CreateHeadless(kW, kH, error);
        ASSERT_TRUE(renderer) << error;
        GameObject* canvas = MakeCanvas(c.scale, kBackdrop);
        // Two sliced images side by side at a fractional offset, as rows of a list.
        for (int i = 0; i < 2; ++i) {
            GameObject* o = Place("Slice" + std::to_string(i), canvas, {0, (i - 0.5f) * c.size.y}, c.size);
            auto* image = o->AddComponent<Image>();
            image->SetSprite("Art/SolidSlice");
            image->SetType(ImageType::Sliced);
            image->SetBorder({40, 40, 40, 40});
        }
        FrameRenderer frames(*renderer);
        frames.Render();
        auto shot = Read(*renderer);
        const Rgba green{0, 0xC0, 0, 255};
        const SDL_Rect box = InkBox(shot.get(), {0, 0, kW, kH}, {0x20, 0x40, 0xA0, 255});
        ASSERT_GT(box.w, 10);
        int seams = 0;
        for (int y = box.y + 2; y < box.y + box.h - 2; ++y)
            for (int x = box.x + 2; x < box.x + box.w - 2; ++x)
                seams += Distance(At(shot.get(), x, y), green) > 8;
        EXPECT_EQ(seams, 0) << "backdrop showing between the cells of " << box.w << " x " << box.h
                            << " pixels";
    }
}

TEST(SpriteCopyTest, BordersLargerThanTheSpriteDoNotReadItBackwards) {
    // Green over red, 60 rows each, sliced with 70-row borders (as a 48-high bar with 28 borders).
    FixtureAssets assets;
    for (float scale : {1.0f, 0.4615f, 0.73f}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        TestApp app;
        std::string error;
        auto renderer = Renderer::CreateHeadless(kW, kH, error);
        ASSERT_TRUE(renderer) << error;
        GameObject* canvas = MakeCanvas(scale, kBackdrop);
        auto* image = Place("Bar", canvas, {0, 0}, {300, 400})->AddComponent<Image>();
        image->SetSprite("Art/TwoTone");
        image->SetType(ImageType::Sliced);
        image->SetBorder({70, 70, 70, 70});
        FrameRenderer frames(*renderer);
        frames.Render();
        auto shot = Read(*renderer);
        // Down the middle column: green, then red, once.
        int changes = 0;
        bool wasGreen = true;
        const int top = static_cast<int>(kH / 2.0f - 190 * scale),
                  bottom = static_cast<int>(kH / 2.0f + 190 * scale);
        for (int y = top; y < bottom; ++y) {
            const Rgba p = At(shot.get(), kW / 2, y);
            const bool green = p.g > p.r;
            changes += green != wasGreen;
            wasGreen = green;
        }
        EXPECT_EQ(changes, 1);
        EXPECT_FALSE(wasGreen) << "red at the bottom";
    }
}

} // namespace
