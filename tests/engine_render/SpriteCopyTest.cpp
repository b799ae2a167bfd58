// Sprites drawn through exact-size copies (resized, mirrored, tinted, nine-slices
// composed once) look as the renderer's own scaling would draw them, follow
// changes, leave no seams, and do not pile up once unused; turned sprites are
// drawn where their triangles would be, with smooth edges.
#include "PixelSupport.h"

#include "engine/core/TestApp.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteCache.h"

#include <cmath>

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

struct TurnCase {
    const char* name;
    float degrees;
    bool mirrored;
    float fill; // < 1: a horizontally filled image showing this share
};

// Where the square's local point lands on the output (the canvas view: centred, y up).
Vec2 TurnedPoint(const TurnCase& c, float scale, Vec2 local) {
    const float a = c.degrees * 3.14159265f / 180.0f;
    const float x = c.mirrored ? -local.x : local.x;
    return {kW / 2.0f + scale * (x * std::cos(a) - local.y * std::sin(a)),
            kH / 2.0f - scale * (x * std::sin(a) + local.y * std::cos(a))};
}

// The same raster drawn as two textured triangles by SDL itself (sampled at the nearest texel).
Surface TurnedReference(const TurnCase& c, float scale, float side) {
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    renderer->Clear(kBackdrop);
    SDL_Texture* texture = renderer->Sprites().Get("Art/TwoTone", {side * scale, side * scale});
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float h = side / 2, right = -h + side * c.fill;
    const float u0 = 0.5f / tw, v0 = 0.5f / th, u1 = std::min(c.fill, 1 - u0), v1 = 1 - v0;
    auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 p = TurnedPoint(c, scale, local);
        return SDL_Vertex{{p.x, p.y}, {255, 255, 255, 255}, {u, v}};
    };
    const SDL_Vertex v[4] = {vertex({-h, -h}, u0, v1), vertex({-h, h}, u0, v0), vertex({right, h}, u1, v0),
                             vertex({right, -h}, u1, v1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer->Sdl(), texture, v, 4, indices, 6);
    return Read(*renderer);
}

// Pixels that are none of the backdrop, the green and the red: the mixed ones along edges.
int MixedPixels(const SDL_Surface* s, const SDL_Rect& area) {
    const Rgba plain[3] = {{0x20, 0x40, 0xA0, 255}, {0, 0xC0, 0, 255}, {0xC0, 0, 0, 255}};
    int mixed = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Rgba p = At(s, x, y);
            mixed += std::all_of(plain, plain + 3, [&](Rgba q) { return Distance(p, q) > 24; });
        }
    return mixed;
}

TEST(SpriteCopyTest, TurnedSpritesLieWhereTheirTrianglesWouldWithSmoothEdges) {
    FixtureAssets assets;
    const TurnCase cases[] = {
        {"12 degrees", 12, false, 1},
        {"-30 degrees", -30, false, 1},
        {"37 degrees, mirrored", 37, true, 1},
        {"20 degrees, filled to 60 %", 20, false, 0.6f},
    };
    const float scale = 0.4615f, side = 400;
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app;
        std::string error;
        auto renderer = Renderer::CreateHeadless(kW, kH, error);
        ASSERT_TRUE(renderer) << error;
        GameObject* canvas = MakeCanvas(scale, kBackdrop);
        GameObject* o = Place("Square", canvas, {0, 0}, {side, side});
        auto* image = o->AddComponent<Image>();
        image->SetSprite("Art/TwoTone"); // green over red
        if (c.fill < 1) {
            image->SetType(ImageType::Filled);
            image->SetFillAmount(c.fill);
        }
        o->GetTransform().SetLocalRotation(c.degrees);
        if (c.mirrored) o->GetTransform().SetLocalScale({-1, 1, 1});
        FrameRenderer frames(*renderer);
        frames.Render();
        auto shot = Read(*renderer);
        auto reference = TurnedReference(c, scale, side);
        const Rgba backdrop{0x20, 0x40, 0xA0, 255};
        const SDL_Rect all{0, 0, kW, kH};
        const SDL_Rect box = InkBox(shot.get(), all, backdrop),
                       expected = InkBox(reference.get(), all, backdrop);
        ASSERT_GT(expected.w, 50);
        EXPECT_NEAR(box.x, expected.x, 1);
        EXPECT_NEAR(box.y, expected.y, 1);
        EXPECT_NEAR(box.x + box.w, expected.x + expected.w, 1);
        EXPECT_NEAR(box.y + box.h, expected.y + expected.h, 1);
        // Away from the edges (two pixels around show the same in the reference) both agree.
        int apart = 0;
        for (int y = expected.y; y < expected.y + expected.h; ++y)
            for (int x = expected.x; x < expected.x + expected.w; ++x) {
                const Rgba p = At(reference.get(), x, y);
                bool uniform = true;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        uniform = uniform && Distance(At(reference.get(), x + dx, y + dy), p) == 0;
                apart += uniform && Distance(At(shot.get(), x, y), p) > 48;
            }
        EXPECT_EQ(apart, 0) << "pixels away from the edges that differ from the triangles";
        // Green above, red below, in the square's own frame.
        EXPECT_LT(Distance(At(shot.get(), static_cast<int>(TurnedPoint(c, scale, {-100, 100}).x),
                              static_cast<int>(TurnedPoint(c, scale, {-100, 100}).y)),
                           {0, 0xC0, 0, 255}),
                  8);
        // The slanted edges are a ramp between the square and the backdrop, not stairs: about one mixed
        // pixel per pixel of edge (the triangles, sampled at the nearest texel, leave next to none).
        const float edge = (2 * side + 2 * side * c.fill) * scale;
        EXPECT_GT(MixedPixels(shot.get(), expected), edge * 0.5f);
        EXPECT_LT(MixedPixels(reference.get(), expected), edge * 0.1f);
        // The copy is kept: an unchanged frame, or the square moved by whole pixels, makes none.
        EXPECT_EQ(frames.Render().spritesResized, 0u);
        o->GetComponent<RectTransform>()->SetAnchoredPosition({10 / scale, 20 / scale});
        EXPECT_EQ(frames.Render().spritesResized, 0u);
        EXPECT_NE(InkBox(Read(*renderer).get(), all, backdrop).x, box.x) << "it moved";
    }
}

} // namespace
