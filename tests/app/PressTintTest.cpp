// `seatwise --show UI/<Panel>` with a finger held on a button: the screenshot
// shows the button in its pressed tint, and back in its own colours once the
// finger is lifted.
#include "ProgramRun.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The colour of one pixel of a PNG, or black when it cannot be read (the test then fails on it).
Rgb PixelAt(const fs::path& png, int x, int y) {
    Rgb out;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    EXPECT_TRUE(loaded) << png << ": " << IMG_GetError();
    if (!loaded) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return out;
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    out = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    SDL_FreeSurface(rgba);
    return out;
}

TEST(PressTint, AHeldButtonOfAShownPanelIsDrawnInItsPressedTint) {
    const fs::path dir = program_run::TestFolder("seatwise-tint-");
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "hold.play") << "wait 0.2\n"
                                        "screenshot idle.png\n"
                                        "press ShowCanvas/FailPanel/Root/Restart\n"
                                        "wait 0.3\n"
                                        "screenshot held.png\n"
                                        "release\n"
                                        "wait 0.3\n"
                                        "screenshot released.png\n";
    const auto run = program_run::Run("--headless --window 540x1170 --data-dir '" + (dir / "data").string() +
                                          "' --assets '" + SEATWISE_TEST_ASSETS +
                                          "' --frames 600 --show UI/FailPanel --script hold.play",
                                      dir);
    ASSERT_EQ(run.code, 0) << run.err;

    // A point on the restart button's face, left of its label: the panel card sits 80 units above
    // the centre, the button 220 below the card's centre; at 540 x 1170 one unit is half a pixel.
    const int x = 270 - 200 / 2, y = 585 - (80 - 220) / 2;
    const Rgb idle = PixelAt(dir / "idle.png", x, y);
    const Rgb held = PixelAt(dir / "held.png", x, y);
    const Rgb released = PixelAt(dir / "released.png", x, y);
    SCOPED_TRACE(::testing::Message() << "idle " << idle.r << "," << idle.g << "," << idle.b << " held "
                                      << held.r << "," << held.g << "," << held.b);
    ASSERT_GT(idle.r, 200) << "the point is on the orange button";
    // The pressed tint multiplies the button's colours by 0.784.
    EXPECT_NEAR(held.r, idle.r * 0.784, 4);
    EXPECT_NEAR(held.g, idle.g * 0.784, 4);
    EXPECT_NEAR(held.b, idle.b * 0.784, 4);
    // Lifted, the button is back to its own colours (at most the light hover tint of the mouse).
    EXPECT_GT(released.r, held.r + 20);
    EXPECT_GE(released.r, idle.r * 0.95);
    fs::remove_all(dir);
}

} // namespace
