// While a card is dragged over the room, a frame is drawn again only where it
// changed, and what it shows is exactly what drawing the whole frame shows.
#include "LevelFixture.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace seatwise::testing {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The number of pixels in which two frames differ.
int DifferingPixels(const SDL_Surface* a, const SDL_Surface* b) {
    // Both surfaces must have the same size and 32-bit pixels; the loops take their bounds from
    // the first and do not check the second.
    int n = 0;
    for (int y = 0; y < a->h; ++y) {
        // Pitch is the row length in bytes and may include padding, so each row is found by byte
        // offset, with each surface's own pitch, before the cast to pixels.
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            n += ra[x] != rb[x];
    }
    return n;
}

TEST(ChangedArea, ADraggedCardRedrawsPartOfTheScreenAndLooksAsAWholeRedraw) {
    const engine::Vec2 screen{540, 1170};
    LevelWorld w(6, screen);
    std::string error;
    auto renderer =
        engine::Renderer::CreateHeadless(static_cast<int>(screen.x), static_cast<int>(screen.y), error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameRenderer frames(*renderer);
    frames.Render();

    auto person = w.Waiting().front();
    const auto& seats = w.Control().AllSeatList();
    ASSERT_GE(seats.size(), 2u);
    w.Inject().Press(w.CardScreen(*person));
    w.Inject().Hold(62);
    w.Deliver();
    ASSERT_TRUE(w.Control().IsStartSwipe());
    // Draws the lift now, so that the first pass of the loop measures only the card's move.
    frames.Render();

    double smallest = 1.0;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Even passes go to the last seat and odd ones to the first, so the card changes place
        // every time; this is why two seats are required above.
        const engine::Vec3 over = (i % 2 ? seats.front() : seats.back()).Get()->Pos();
        w.Inject().MoveTo(w.FingerFor(over));
        w.app.RunFrames(1);
        const engine::FrameStats partly = frames.Render();
        // The partial frame has to be read back before the full redraw below replaces it. The app
        // does not advance between the two renders, so both show the same scene and any differing
        // pixel comes from partial drawing.
        Surface drawn{renderer->ReadPixels(), &SDL_FreeSurface};
        ASSERT_TRUE(drawn);
        frames.Invalidate();
        ASSERT_EQ(frames.Render().drawnArea, 1.0);
        Surface whole{renderer->ReadPixels(), &SDL_FreeSurface};
        EXPECT_EQ(DifferingPixels(drawn.get(), whole.get()), 0);
        // Passes that drew nothing are skipped, so they cannot meet the limit below. If no pass
        // drew a part, the value stays 1.0 and the test fails.
        if (partly.drawn) smallest = std::min(smallest, partly.drawnArea);
    }
    EXPECT_LT(smallest, 0.5) << "a card moving over the room is not the whole screen";
    w.Inject().Release();
    w.Deliver();
}

} // namespace
} // namespace seatwise::testing
