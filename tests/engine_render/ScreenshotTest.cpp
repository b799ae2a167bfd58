// Renders a small prefab headless and reads the pixels back.
#include "PixelSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

using pixels::At;
using Pixel = pixels::Rgba;

bool Near(Pixel p, Pixel want) {
    return pixels::Distance(p, want) <= 2;
}

// The box of pixels brighter than the backdrop in every channel (the white text), or empty.
SDL_Rect BrightBox(SDL_Surface* s, SDL_Rect area) {
    int x0 = area.x + area.w, y0 = area.y + area.h, x1 = -1, y1 = -1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Pixel p = At(s, x, y);
            if (p.r > 160 && p.g > 160) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(SEATWISE_TEST_ASSETS);
        RenderComponents::Register();
        std::string error;
        renderer = Renderer::CreateHeadless(540, 1170, error);
        ASSERT_TRUE(renderer) << error;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Resources::SetRoot(SEATWISE_TEST_ASSETS); }

    TestApp app;
    std::unique_ptr<Renderer> renderer;
    GameObject* canvas = nullptr;
};

TEST_F(ScreenshotTest, PrefabPixelsAndTextBox) {
    // The fixture prefab lives in the test data; copy it under a scratch asset root beside the font.
    const auto root =
        std::filesystem::temp_directory_path() / ("seatwise-render-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "UI");
    std::filesystem::create_directories(root / "Font");
    std::filesystem::copy_file(std::string(SEATWISE_TEST_DATA) + "/UI/Badge.json", root / "UI/Badge.json");
    std::filesystem::copy_file(std::string(SEATWISE_TEST_ASSETS) + "/" + Fonts::kRegular,
                               root / Fonts::kRegular);
    Resources::SetRoot(root);
    Fonts::Clear();
    Prefabs::ClearCache();
    ASSERT_TRUE(Prefabs::Instantiate("UI/Badge", canvas));
    ASSERT_TRUE(Fonts::HasGlyph(U'座') && Fonts::HasGlyph(U'位'))
        << "the label must not be drawn as missing glyphs";

    FrameRenderer frames(*renderer);
    frames.Render();
    SDL_Surface* shot = renderer->ReadPixels();
    ASSERT_TRUE(shot);
    // Canvas 1080 x 2340 on 540 x 1170 pixels: half a pixel per unit.
    EXPECT_TRUE(Near(At(shot, 5, 1165), {255, 0, 0})) << "red corner, bottom-left";
    EXPECT_TRUE(Near(At(shot, 105, 1065), {0x20, 0x40, 0xA0})) << "just outside the 100 px corner";
    EXPECT_TRUE(Near(At(shot, 500, 5), {0x20, 0x40, 0xA0})) << "backdrop";
    // The bar spans x 70..470 at y 360..410 in pixels; half filled from the left.
    EXPECT_TRUE(Near(At(shot, 200, 385), {0, 255, 0})) << "filled half";
    EXPECT_TRUE(Near(At(shot, 400, 385), {0x20, 0x40, 0xA0})) << "empty half";

    // "座位" at 100 units = 50 px high glyphs, centred on the screen.
    const SDL_Rect box = BrightBox(shot, {0, 500, 540, 170});
    EXPECT_GT(box.w, 80);
    EXPECT_LT(box.w, 110);
    EXPECT_GT(box.h, 35);
    EXPECT_LT(box.h, 55);
    EXPECT_NEAR(box.x + box.w / 2.0, 270, 3) << "centred across";
    EXPECT_NEAR(box.y + box.h / 2.0, 585, 6) << "centred down";
    SDL_FreeSurface(shot);

    // Nothing changed: the next frame rasterises no glyph and no sprite.
    EXPECT_EQ(frames.Render().glyphsRasterised, 0u);
    // A new colour re-renders; a new alpha alone does not.
    auto* label = canvas->Find("Badge/Label")->GetComponent<Text>();
    label->SetAlpha(0.5f);
    EXPECT_EQ(frames.Render().glyphsRasterised, 0u);
    label->SetColor(Color(1, 1, 0, 1));
    EXPECT_EQ(frames.Render().glyphsRasterised, 2u);
    Fonts::Clear();
    Prefabs::ClearCache();
    std::filesystem::remove_all(root);
}

TEST_F(ScreenshotTest, RotatedSpriteReachingPastTheScreenIsClipped) {
    // Triangles that leave the output used to crash the software renderer; they are cut to it now.
    GameObject* bg = GameObject::Create("Bg", canvas);
    bg->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    bg->AddComponent<Image>()->SetSprite("Art/Panel/Home_Bg");
    bg->GetTransform().SetLocalRotation(7);
    FrameRenderer frames(*renderer);
    frames.Render();
    SDL_Surface* shot = renderer->ReadPixels();
    ASSERT_TRUE(shot);
    const Pixel centre = At(shot, 270, 585);
    EXPECT_GT(centre.r, 200) << "the light background art covers the centre";
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, ScreenshotFileIsAPng) {
    FrameRenderer frames(*renderer);
    frames.Render();
    const auto file = std::filesystem::temp_directory_path() /
                      ("seatwise-render-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    in.close();
    std::filesystem::remove(file);
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/x.png", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
