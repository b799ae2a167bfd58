// The level camera rig: placing at once or over time, zoom relative to the
// last size applied at once, and the endless shake stopping still.
#include "game/puzzle/CameraControl.h"
#include "engine/core/TestApp.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

namespace seatwise::testing {
namespace {

// Members are built in declaration order: the app first, then the tween system that takes it, then
// the camera rig. Timed moves in these tests progress only while the app runs frames.
struct Rig {
    engine::TestApp app;
    engine::TweenSystem tweens{app};
    CameraControl* rig = CameraControl::CreateRig();
    engine::Camera& Cam() { return *rig->Cam(); }
};

TEST(CameraControl, FindsBothCamerasAndHidesTheShowCamera) {
    Rig r;
    ASSERT_EQ(CameraControl::Inst(), r.rig);
    ASSERT_NE(r.rig->Cam(), nullptr);
    ASSERT_NE(r.rig->ShowCam(), nullptr);
    EXPECT_FALSE(r.rig->ShowCam()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(engine::Camera::Main(), r.rig->Cam());
}

TEST(CameraControl, OnlyAnImmediatePlacementSetsTheSizeThatZoomIsRelativeTo) {
    Rig r;
    // With a duration of 0 the placement is complete when the call returns, so the checks below
    // need no frame in between.
    r.rig->UpdataCamInfo({1, 2, -20}, 12, 0);
    EXPECT_FLOAT_EQ(r.rig->DefaultSize, 12);
    EXPECT_FLOAT_EQ(r.Cam().OrthographicSize(), 12);
    EXPECT_FLOAT_EQ(r.rig->GetGameObject()->GetTransform().Position().x, 1);

    r.rig->UpdataCamInfo({0, 0, -20}, 8, 1);
    // Half a second into a one-second move the size must lie strictly between 12 and 8. The next
    // 0.6 s brings the total to 1.1 s, past the end, so exact values can be expected.
    r.app.RunSeconds(0.5);
    EXPECT_GT(r.Cam().OrthographicSize(), 8.0f);
    EXPECT_LT(r.Cam().OrthographicSize(), 12.0f);
    r.app.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(r.Cam().OrthographicSize(), 8);
    EXPECT_NEAR(r.rig->GetGameObject()->GetTransform().Position().x, 0, 1e-4);
    EXPECT_FLOAT_EQ(r.rig->DefaultSize, 12) << "a timed placement leaves the zoom base alone";

    // The factor multiplies DefaultSize, not the size on show: 2 × 12 = 24, where the current size
    // of 8 would give 16.
    r.rig->AdiustCamSize(2);
    r.app.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(r.Cam().OrthographicSize(), 24);
}

TEST(CameraControl, StoppingTheEndlessShakeLeavesTheCameraStillAtItsRigPosition) {
    Rig r;
    engine::Transform& cam = *r.Cam().GetTransform();
    r.rig->SetCamShakeState(true);
    r.app.RunSeconds(0.45);
    const engine::Vec3 moving = cam.LocalPosition();
    EXPECT_TRUE(moving.x != 0 || moving.y != 0) << "the shake moves the camera";
    r.rig->SetCamShakeState(false);
    // No frame has run since the stop, so the call itself must put the offset back to zero. The
    // checks half a second later catch a shake tween that is still running.
    EXPECT_EQ(cam.LocalPosition().x, 0);
    EXPECT_EQ(cam.LocalPosition().y, 0);
    r.app.RunSeconds(0.5);
    EXPECT_EQ(cam.LocalPosition().x, 0);
    EXPECT_EQ(cam.LocalPosition().y, 0);
}

TEST(CameraControl, VisibilityTestUsesATenUnitBoxAroundThePoint) {
    Rig r;
    r.rig->UpdataCamInfo({0, 0, -20}, 12, 0);
    r.app.RunFrames(1); // the view is measured after the frame's updates
    // The orthographic size is half the view height, so 12 times the aspect ratio is half the
    // width. The box reaches 5 units to each side of its point: 4.9 past the edge still overlaps
    // the view, 5.1 does not.
    const float halfWidth = 12.0f * r.Cam().ScreenSize().x / r.Cam().ScreenSize().y;
    EXPECT_TRUE(r.rig->Check_WoldPointIsVisableInMainCamera_ByBonds({0, 0, 0}, {}));
    EXPECT_TRUE(r.rig->Check_WoldPointIsVisableInMainCamera_ByBonds({halfWidth + 4.9f, 0, 0}, {}));
    EXPECT_FALSE(r.rig->Check_WoldPointIsVisableInMainCamera_ByBonds({halfWidth + 5.1f, 0, 0}, {}));
    // The vertical limit is 12 + 5 = 17, so 17.1 is just outside; a box 1000 units wide would have
    // overlapped the view.
    EXPECT_FALSE(r.rig->Check_WoldPointIsVisableInMainCamera_ByBonds({0, 17.1f, 0}, {1000, 1000, 1000}))
        << "the size argument is not applied";
}

} // namespace
} // namespace seatwise::testing
