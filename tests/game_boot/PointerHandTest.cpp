// The pointer hand of the interface root: hidden at start; while shown it
// follows the pointer (mouse or finger) through the real input path, on every
// screen size, and leaves the screen when the pointer is outside it.
#include "UiFixture.h"

namespace seatwise::boot {
namespace {

engine::Vec2 HandAt(const UIRoot& ui) {
    const engine::Vec3 p = ui.HandTra()->GetTransform().LocalPosition();
    return {p.x, p.y};
}

TEST_F(UiTest, ShownHandFollowsThePointer) {
    ASSERT_TRUE(ui->HandTra());
    EXPECT_FALSE(ui->HandTra()->IsActiveSelf()) << "hidden at start";
    ui->ShowHand();
    Run(1);
    EXPECT_EQ(HandAt(*ui), (engine::Vec2{0, 10000})) << "no pointer seen yet: off screen";

    struct Case {
        const char* what;
        engine::Vec2 screen;
        bool touch;
        engine::Vec2 pointer; // pixels, top-left origin
        engine::Vec2 hand;    // canvas units on the root, y up
    };
    const Case cases[] = {
        {"mouse at the centre", {1080, 2340}, false, {540, 1170}, {0, 0}},
        {"mouse at the top-left corner", {1080, 2340}, false, {0, 0}, {-540, 1170}},
        {"mouse on a half-size screen", {540, 1170}, false, {135, 293}, {-270, 584}},
        {"finger on a half-size screen", {540, 1170}, true, {405, 877}, {270, -584}},
        {"finger on a shorter screen",
         {1080, 1920},
         true,
         {810, 480},
         {270 * 2340.0f / 1920, 480 * 2340.0f / 1920}},
        {"mouse right of the screen", {1080, 2340}, false, {1500, 100}, {0, 10000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetScreen(c.screen);
        input.Injector().UseTouch(c.touch);
        if (c.touch) {
            input.Injector().Press(c.pointer);
            input.Injector().Release();
        } else {
            input.Injector().Hover(c.pointer);
        }
        Run(input.Injector().FramesQueued() + 1);
        const engine::Vec2 hand = HandAt(*ui);
        EXPECT_NEAR(hand.x, c.hand.x, 0.5f);
        EXPECT_NEAR(hand.y, c.hand.y, 0.5f);
    }
}

TEST_F(UiTest, HiddenHandStaysWhereItWas) {
    ui->ShowHand();
    input.Injector().Hover({540, 1170});
    Run(2);
    ui->HideHand();
    input.Injector().Hover({100, 100});
    Run(2);
    EXPECT_FALSE(ui->HandTra()->IsActiveSelf());
    EXPECT_EQ(HandAt(*ui), (engine::Vec2{0, 0}));
    ui->ShowHand();
    Run(1);
    EXPECT_NEAR(HandAt(*ui).x, -440, 0.5f) << "shown again, it goes to where the pointer is now";
}

} // namespace
} // namespace seatwise::boot
