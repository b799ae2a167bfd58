// The size an SVG states for itself, read without rasterising it, must be the
// size the rasteriser would give, or nothing (and the document is not drawn).
#include "engine/render/SvgSize.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

using engine::SvgDeclaredSize;
using engine::Vec2;

TEST(SvgSize, ReadsTheRootElement) {
    struct Case {
        const char* document;
        std::optional<Vec2> size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 256 128">)",
         Vec2{128, 64}},
        {R"(<?xml version="1.0"?><svg width='40px' height = "30.5px">)", Vec2{40, 30.5f}},
        {R"(<svg viewBox="0,0, 300 100"><rect width="5" height="5"/></svg>)", Vec2{300, 100}},
        // Attributes that merely end in "width" are not the size.
        {R"(<svg stroke-width="3" viewBox="0 0 20 10">)", Vec2{20, 10}},
        // Absolute units at the rasteriser's 96 pixels to the inch.
        {R"(<svg width="10mm" height="1in">)", Vec2{96.0f / 2.54f, 96}},
        {R"(<svg width="12pt" height="2pc">)", Vec2{16, 32}},
        // Relative units and one side only: no size to draw at.
        {R"(<svg width="2em" height="2em">)", std::nullopt},
        {R"(<svg width="100%" height="100%" viewBox="0 0 5 5">)", std::nullopt},
        {R"(<svg width="64" viewBox="0 0 32 16">)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {R"(<svg viewBox="0 0 inf 10">)", std::nullopt},
        {R"(<svg width="nan" height="5">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {R"(<html width="5" height="5">)", std::nullopt},
        {R"(<svg width="5" height="5")", std::nullopt}, // cut off inside the tag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        auto size = SvgDeclaredSize(c.document);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_NEAR(size->x, c.size->x, 1e-3f);
            EXPECT_NEAR(size->y, c.size->y, 1e-3f);
        }
    }
}

TEST(SvgSize, AgreesWithTheRasteriserOnTheGamesArt) {
    for (const char* path : {"Art/Panel/Home_Bg.svg", "Icon/Hand.svg", "Art/Panel/Bar_Bg.svg"}) {
        SCOPED_TRACE(path);
        std::ifstream in(std::string(SEATWISE_TEST_ASSETS) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << "missing asset";
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        auto declared = SvgDeclaredSize(bytes);
        ASSERT_TRUE(declared);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* native = IMG_LoadSVG_RW(rw); // leaves the stream open
        SDL_RWclose(rw);
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(*declared, (Vec2{static_cast<float>(native->w), static_cast<float>(native->h)}));
        SDL_FreeSurface(native);
    }
}
