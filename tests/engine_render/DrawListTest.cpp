// What a recorded frame hides: the last opaque copy or whole-pixel fill that
// covers an area hides the background and everything drawn before it there, so
// drawing from it on over whatever the output held gives the picture a whole
// redraw over a cleared output gives.
#include "PixelSupport.h"

#include "engine/render/DrawList.h"

#include <SDL.h>

using namespace engine;
using namespace pixels;

namespace {

// A 40 x 40 texture of one colour (alpha as given), owned by the renderer.
SDL_Texture* Plain(Renderer& renderer, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer.Sdl(), s);
    SDL_FreeSurface(s);
    return t;
}

} // namespace

TEST(DrawListTest, TheLastOpaqueCoverHidesWhatIsDrawnBeforeIt) {
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    SDL_Texture* opaque = Plain(*renderer, 0xFF3060A0u);
    SDL_Texture* translucent = Plain(*renderer, 0x80FF8000u);
    const Color white = Color::White();
    DrawList list;
    list.Begin(kBackdrop, kW, kH);
    list.Fill({0, 0, static_cast<float>(kW), static_cast<float>(kH)}, Color::FromBytes(10, 20, 30),
              SDL_BLENDMODE_NONE);                                                                      // 0
    list.Copy(translucent, {0, 0, 40, 40}, {50, 50, 200, 200}, 0, white, SDL_BLENDMODE_BLEND);          // 1
    list.Copy(opaque, {0, 0, 40, 40}, {100, 100, 120, 80}, 0, white, SDL_BLENDMODE_NONE);               // 2
    list.Fill({0.5f, 0, 300, 300}, Color::FromBytes(200, 0, 0), SDL_BLENDMODE_NONE);                    // 3
    list.Fill({0, 0, 400, 400}, Color::FromBytes(0, 200, 0, 100), SDL_BLENDMODE_BLEND);                 // 4
    list.Copy(opaque, {0, 0, 40, 40}, {300, 600, 40, 40}, 0, Color(1, 1, 1, 0.5f), SDL_BLENDMODE_NONE); // 5
    list.Clip(SDL_Rect{0, 800, kW, 100});
    list.Copy(opaque, {0, 0, 40, 40}, {0, 700, kW, 300}, 0, white, SDL_BLENDMODE_NONE); // 7, clipped
    list.Clip(std::nullopt);

    struct Case {
        const char* what;
        SDL_Rect area;
        std::optional<std::size_t> cover;
    };
    const Case cases[] = {
        {"the whole output: the full-screen fill", {0, 0, kW, kH}, 0},
        {"inside the opaque copy", {110, 110, 50, 50}, 2},
        {"across the copy's edge", {110, 110, 200, 50}, 0},
        {"under a fill off the pixel grid", {10, 10, 20, 20}, 0},
        {"under a copy at half alpha", {305, 605, 10, 10}, 0},
        {"inside the clip of a clipped copy", {0, 820, 100, 50}, 7},
        {"outside that clip", {0, 720, 100, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(list.LastOpaqueCover(c.area), c.cover);
    }

    // From the cover on, over an output of other pixels, the picture is a whole redraw's.
    renderer->Clear(kBackdrop);
    list.Replay(renderer->Sdl());
    const Surface whole = Read(*renderer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->Clear(Color::FromBytes(255, 0, 255));
        if (!c.cover) renderer->Clear(kBackdrop, &c.area);
        list.Replay(renderer->Sdl(), &c.area, c.cover.value_or(0));
        EXPECT_EQ(LargestDifference(whole.get(), Read(*renderer).get(), c.area), 0);
    }
    SDL_DestroyTexture(opaque);
    SDL_DestroyTexture(translucent);
}
