// Particle effects on a canvas: drawn by the canvas at their place in the
// hierarchy, tinted by their graphic, and played together with the systems
// below them.
#include "PixelSupport.h"

#include "engine/core/TestApp.h"
#include "engine/effects/CanvasParticles.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"

using namespace engine;
using namespace pixels;

namespace {

// One still, long-lived white square of 200 canvas units, out at once.
ParticleSettings StillSquare() {
    ParticleSettings s;
    s.startColor = s.endColor = Color::White();
    s.startSize = s.endSize = 200;
    s.lifetimeMin = s.lifetimeMax = 10;
    s.speedMin = s.speedMax = 0;
    s.gravity = {0, 0};
    s.bursts = {ParticleBurst{0, 1}};
    return s;
}

TEST(CanvasParticlesTest, DrawnByTheCanvasInHierarchyOrder) {
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(kW, kH, error);
    ASSERT_TRUE(renderer) << error;
    // A world camera behind the canvas, centred where the effect's canvas position would be in world
    // units: the effect must not be drawn through it as well.
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform().SetLocalPosition({-300, 400, -20});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(1000);
    camera->SetBackground(Color::FromBytes(0x20, 0x40, 0xA0));
    GameObject* canvas = MakeCanvas(0.5f, Color::Clear());
    GameObject* effect = Place("Effect", canvas, {-300, 400}, {10, 10});
    auto* system = effect->AddComponent<ParticleSystem>(StillSquare());
    auto* graphic = effect->AddComponent<CanvasParticles>();
    // A later sibling covers the lower half of the square.
    Place("Cover", canvas, {-300, 350}, {300, 100})->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    ASSERT_EQ(system->Particles().size(), 1u);

    FrameRenderer frames(*renderer);
    frames.Render();
    auto shot = Read(*renderer);
    // Canvas (-300, 400) is pixel (120, 385); the square spans 100 pixels around it.
    EXPECT_EQ(Distance(At(shot.get(), 120, 360), {255, 255, 255, 255}), 0)
        << "the particle, above the backdrop";
    EXPECT_EQ(Distance(At(shot.get(), 120, 420), {255, 0, 0, 255}), 0) << "under the sibling drawn after it";
    EXPECT_EQ(Distance(At(shot.get(), 120, 300), {0x20, 0x40, 0xA0, 255}), 0) << "nothing beyond its size";
    EXPECT_EQ(Distance(At(shot.get(), kW / 2, kH / 2), {0x20, 0x40, 0xA0, 255}), 0)
        << "not drawn in the world";

    graphic->SetColor(Color(1, 1, 1, 0.5f));
    frames.Render();
    const Rgba half = At(Read(*renderer).get(), 120, 360);
    EXPECT_NEAR(half.r, (255 + 0x20) / 2, 3) << "the graphic's colour tints the particles";
    EXPECT_NEAR(half.b, (255 + 0xA0) / 2, 3);
}

TEST(CanvasParticlesTest, PlayAndStopReachTheSystemsBelow) {
    TestApp app;
    ParticleSettings idle = StillSquare();
    idle.playOnAwake = false;
    GameObject* root = GameObject::Create("Fireworks");
    auto* parent = root->AddComponent<ParticleSystem>(idle);
    auto* child =
        GameObject::Create("Left", GameObject::Create("Group", root))->AddComponent<ParticleSystem>(idle);
    app.RunFrames(1);
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(child->Particles().empty());
    parent->Play();
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(child->Particles().size(), 1u) << "its burst at time 0 came out";
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_EQ(child->Particles().size(), 1u) << "stopping lets live particles finish";
}

} // namespace
