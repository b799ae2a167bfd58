// The interface graphics tools on small prefabs, drawn by the real renderer:
// the gradient through the engine's mesh hook, lines between rows of points,
// frame animation, the font check over the tables, and a camera captured
// into a sprite.
#include "../engine_render/PixelSupport.h"

#include "engine/core/TestApp.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/util/DrawLineHelper.h"
#include "game/util/FontCharacterChecker.h"
#include "game/util/GradientImage.h"
#include "game/util/GraphicsTools.h"
#include "game/util/Screenshot.h"
#include "game/util/UISpriteAnimation.h"

#include <cmath>

namespace seatwise {
namespace {

using pixels::At;
using pixels::Distance;
using pixels::Rgba;

// Canvas units at scale 1 from the centre (y up) to output pixels.
int Px(float x) {
    // The canvas origin is the middle of the picture, so half the width is added: x = -150 is the
    // column 150 pixels left of the centre.
    return static_cast<int>(pixels::kW / 2 + x);
}
int Py(float y) {
    // Pixel rows count downwards while canvas y points up, hence the minus: y = 196 is 196 rows
    // above the centre.
    return static_cast<int>(pixels::kH / 2 - y);
}

// Draws small prefabs on a black canvas with a headless renderer and reads the pixels back. The
// usual order is Show, at least one app step, then Frame. The canvas has scale 1, so positions in
// a prefab convert to pixels through Px and Py.
class GraphicsToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before any prefab is instantiated, because the prefabs carry these
        // components and the tests fetch them from the instances.
        engine::RenderComponents::Register();
        RegisterGraphicsTools();
        std::string error;
        renderer = engine::Renderer::CreateHeadless(pixels::kW, pixels::kH, error);
        // A fatal failure in SetUp keeps googletest from running the test body, so Frame can
        // dereference the renderer without a check.
        ASSERT_TRUE(renderer) << error;
        canvas = pixels::MakeCanvas(1.0f, engine::Color::Black());
    }
    engine::GameObject* Show(const char* prefab) {
        engine::GameObject* object = engine::Prefabs::Instantiate(prefab, canvas);
        // ASSERT_TRUE can't be used in a function that returns a value. This records the failure
        // and may still return null, so callers assert the result before using it.
        EXPECT_TRUE(object) << prefab;
        return object;
    }
    pixels::Surface Frame() {
        // Draws the present state without advancing the app, so a test can change something and
        // compare a second frame at the same moment.
        engine::FrameRenderer(*renderer).Render();
        return pixels::Read(*renderer);
    }

    // Steps of 0.025 s are fine enough to sample between animation frames: RunSeconds(0.125) is
    // five steps. Declared first, the app outlives the assets and the renderer.
    engine::TestApp app{0.025};
    pixels::FixtureAssets assets;
    std::unique_ptr<engine::Renderer> renderer;
    engine::GameObject* canvas = nullptr;
};

TEST_F(GraphicsToolsTest, GradientColoursEveryVertexFromTheTopOrTheRightDown) {
    engine::GameObject* root = Show("Tools/Gradient");
    ASSERT_TRUE(root);
    app.RunFrames(1);
    auto frame = Frame();
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    // The plain image (one quad) and the sliced one (nine quads) both run red at the top to blue at the
    // foot: the gradient spans the whole graphic, not each quad.
    for (float x : {-150.0f, 0.0f}) {
        SCOPED_TRACE("image at x " + std::to_string(x));
        // Just inside the edge the colour is already slightly blended, so the check allows a
        // distance of 8 instead of asking for pure red.
        EXPECT_LE(Distance(At(frame.get(), Px(x), Py(196)), red), 8);
        EXPECT_LE(Distance(At(frame.get(), Px(x), Py(-196)), blue), 8);
        const Rgba middle = At(frame.get(), Px(x), Py(0));
        EXPECT_NEAR(middle.r, 128, 8);
        EXPECT_NEAR(middle.b, 128, 8);
    }
    // Horizontal: the right edge takes the start colour.
    EXPECT_LE(Distance(At(frame.get(), Px(198), Py(0)), green), 8);
    EXPECT_LE(Distance(At(frame.get(), Px(102), Py(0)), black), 8);

    // Without the effect the image is its own white again.
    root->Find("Plain")->GetComponent<GradientImage>()->SetEnabled(false);
    // No app step lies between disabling the effect and drawing, so the mesh has to lose its
    // colours by the next draw.
    auto plain = Frame();
    EXPECT_LE(Distance(At(plain.get(), Px(-150), Py(196)), Rgba{255, 255, 255, 255}), 2);
}

TEST(GradientImageTest, ChannelsBecomeBytesWithHalvesToEvenAndKeysBlend) {
    struct Case {
        float value;
        float byte;
    };
    // Halves round to the even byte: 0.5 gives 0, 1.5 and 2.5 both give 2, 254.5 gives 254. Values
    // outside 0 to 1 are clamped, and NaN becomes 0.
    for (const Case c : {Case{0.5f / 255, 0}, Case{1.5f / 255, 2}, Case{2.5f / 255, 2},
                         Case{254.5f / 255, 254}, Case{-1, 0}, Case{2, 255}, Case{NAN, 0}}) {
        // The result is still a fraction of 255, so multiplying gives back the whole byte for an
        // exact comparison.
        EXPECT_EQ(GradientImage::ToByteChannel(c.value) * 255.0f, c.byte) << c.value;
    }
    // Halfway between the keys, at 0.5, the blend is (0.5 - 0.25) / (0.75 - 0.25) = 0.5, which
    // leaves half the red.
    ColorGradient g{{{0.25f, engine::Color(1, 0, 0, 1)}, {0.75f, engine::Color(0, 0, 1, 1)}}};
    EXPECT_EQ(g.Evaluate(0).r, 1.0f) << "before the first key: its colour";
    EXPECT_EQ(g.Evaluate(1).b, 1.0f) << "after the last key: its colour";
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).r, 0.5f);
    // A graphic with no height takes the start colour, without dividing by zero.
    GradientImage effect;
    effect.gradient = g;
    // Both vertices have y = 3, so the height is 0, while x still differs. The effect is called
    // directly, without a game object or a canvas.
    std::vector<engine::MeshVertex> flat = {{{0, 3}, {0, 0}, engine::Color::White()},
                                            {{5, 3}, {1, 0}, engine::Color::White()}};
    effect.ModifyMesh(flat);
    EXPECT_EQ(flat[0].color.r, 1.0f);
    EXPECT_EQ(flat[1].color.b, 0.0f);
}

TEST_F(GraphicsToolsTest, LinesJoinEachPointToTheNextRowAndCleanLeavesTheMarkers) {
    engine::GameObject* root = Show("Tools/Lines");
    ASSERT_TRUE(root);
    app.RunFrames(1);
    auto* helper = root->GetComponent<DrawLineHelper>();
    ASSERT_TRUE(helper);
    helper->StartCreat();
    // Row 1 has fewer points: its first point is joined to both points of row 2.
    engine::GameObject* start = root->Find("Row1/A/Line");
    ASSERT_EQ(start->ChildCount(), 3u) << "the marker and two lines";
    // Child 0 is the marker and the lines follow in the order they were made, so child 2 is the
    // line to the last point, Row2/C.
    engine::GameObject* last = start->GetChild(2);
    // A line is a rectangle as high as the distance between its ends, here the root of 200² +
    // 400², about 447, and kLineWidth wide.
    EXPECT_NEAR(last->GetComponent<engine::RectTransform>()->SizeDelta().y, std::hypot(200.0f, 400.0f), 0.5f);
    EXPECT_EQ(last->GetComponent<engine::RectTransform>()->SizeDelta().x, DrawLineHelper::kLineWidth);
    EXPECT_NEAR(start->GetChild(0)->GetTransform().Position().x,
                root->Find("Row2/C")->GetTransform().Position().x, 0.01f)
        << "the marker is at the last end";

    auto frame = Frame();
    const Rgba white{255, 255, 255, 255};
    // On both lines halfway, and not beside them.
    EXPECT_LE(Distance(At(frame.get(), Px(-100), Py(0)), white), 30);
    EXPECT_LE(Distance(At(frame.get(), Px(100), Py(0)), white), 30);
    EXPECT_GT(Distance(At(frame.get(), Px(0), Py(0)), white), 200);

    helper->CleanAll();
    // What remains is the marker named "End", which a new run of lines can use again.
    EXPECT_EQ(start->ChildCount(), 1u);
    EXPECT_EQ(start->GetChild(0)->Name(), "End");
    auto cleaned = Frame();
    EXPECT_GT(Distance(At(cleaned.get(), Px(-100), Py(0)), white), 200);
}

TEST_F(GraphicsToolsTest, FramesFollowTheirRateForwardsBackwardsLoopedOrOnce) {
    engine::GameObject* object = Show("Tools/Frames");
    ASSERT_TRUE(object);
    auto* animation = object->GetComponent<UISpriteAnimation>();
    auto* image = object->GetComponent<engine::Image>();
    ASSERT_TRUE(animation && image);
    app.RunFrames(1);
    EXPECT_TRUE(animation->IsPlaying) << "AutoPlay";
    EXPECT_EQ(animation->FrameCount(), 3);
    auto shown = [&] { return image->Sprite(); };
    EXPECT_EQ(shown(), "Tools/Red");
    // The samples at 0.15, 0.25 and 0.35 s fall in the middle of frames lasting 0.1 s, clear of
    // the changes. They are steps 1, 2 and 3, and step 3 wraps to the first of the three frames.
    app.RunSeconds(0.125); // 0.15 s since the start
    EXPECT_EQ(shown(), "Tools/Green");
    EXPECT_LE(Distance(At(Frame().get(), Px(0), Py(0)), Rgba{0, 255, 0, 255}), 8) << "drawn, not only set";
    app.RunSeconds(0.1);
    EXPECT_EQ(shown(), "Tools/Blue");
    app.RunSeconds(0.1);
    EXPECT_EQ(shown(), "Tools/Red") << "looped";

    // The sprite changes within the call itself, with no app step before the check.
    animation->PlayReverse();
    EXPECT_EQ(shown(), "Tools/Blue") << "backwards from the first frame starts at the last";
    app.RunSeconds(0.1);
    EXPECT_EQ(shown(), "Tools/Green");

    // Paused time must not be saved up. Half a second is five frames, and had they counted, the
    // single step after Resume would not land on Red.
    animation->Pause();
    app.RunSeconds(0.5);
    EXPECT_EQ(shown(), "Tools/Green");
    animation->Resume();
    app.RunSeconds(0.1);
    EXPECT_EQ(shown(), "Tools/Red");

    animation->Loop = false;
    animation->Rewind(); // backwards: from the last frame
    // From Blue the run needs two steps to reach Red, about 0.2 s. The rest of the half second
    // shows that it doesn't wrap round.
    app.RunSeconds(0.5);
    EXPECT_EQ(shown(), "Tools/Red");
    EXPECT_FALSE(animation->IsPlaying) << "a run without loop stops on its last frame";

    animation->Stop();
    EXPECT_EQ(animation->mCurFrame, 0);
    // Stop has put the animation back on frame 0, which is Red, so a sprite that stays Red means a
    // rate of 0 took no step.
    animation->FPS = 0;
    animation->Play();
    app.RunSeconds(0.5);
    EXPECT_EQ(shown(), "Tools/Red") << "no rate, no steps";
}

TEST(FontCharacterCheckerTest, TheTablesTextsAreAllInTheGameFont) {
    engine::TestApp app;
    // The check reads the built assets instead of the small fixture ones, because it is about the
    // game's own font and tables.
    pixels::BuiltAssets assets;
    engine::GameObject* object = engine::GameObject::Create("Checker");
    auto* checker = object->AddComponent<FontCharacterChecker>();
    EXPECT_FALSE(checker->IsCharacterSupported(U'座')) << "no text to take the font from";
    EXPECT_FALSE(checker->Check());

    engine::GameObject* label = engine::GameObject::Create("Label");
    // The checker takes its font from this text, so the same character that was refused above is
    // now found.
    checker->targetText = label->AddComponent<engine::Text>();
    EXPECT_TRUE(checker->IsCharacterSupported(U'座'));
    // This code point needs more than 16 bits, so it also covers characters outside the basic
    // plane.
    EXPECT_FALSE(checker->IsCharacterSupported(U'\U0001F99C'));
    ASSERT_TRUE(checker->Check());
    // An empty report would let the loop below pass without checking a line.
    ASSERT_FALSE(checker->Report().empty());
    for (const std::string& line : checker->Report()) {
        const std::string end = "*****";
        EXPECT_EQ(line.substr(line.size() - end.size()), end) << "a character is missing: " << line;
    }

    // The text gone: the checker says so instead of reading it.
    engine::DestroyImmediate(label);
    EXPECT_FALSE(checker->IsCharacterSupported(U'座'));
    EXPECT_FALSE(checker->Check());
}

TEST_F(GraphicsToolsTest, ACameraCapturedIsASpriteOfWhatItSees) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(1.0f);
    camera->SetBackground(engine::Color(0, 0, 1, 1));
    engine::GameObject* block = engine::GameObject::Create("Block");
    auto* sprite = block->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("Tools/Red");
    sprite->SetSize({1, 1});
    // The capture has its own size, 64 by 32, so the camera's size is noted here to prove that it
    // is restored afterwards.
    const engine::Vec2 screen = camera->ScreenSize();

    const std::string path = Screenshot::CameraCapture(*camera, {64, 32});
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(Screenshot::t2d);
    EXPECT_EQ(Screenshot::t2d->width, 64);
    EXPECT_EQ(Screenshot::t2d->height, 32);
    // The mask drops the top byte and leaves red, green and blue, from high to low.
    EXPECT_EQ(Screenshot::t2d->Pixel(32, 16) & 0xFFFFFF, 0xFF0000u) << "the block in the middle";
    EXPECT_EQ(Screenshot::t2d->Pixel(2, 16) & 0xFFFFFF, 0x0000FFu) << "the camera's background beside it";
    EXPECT_EQ(camera->ScreenSize(), screen) << "the camera is left as it was";

    // The capture is a sprite an image draws: the main view shows the same picture.
    block->SetActive(false);
    // The 64 by 32 capture is shown at twice its size, so x = -60, four pixels from the left edge,
    // shows column 2 of the capture, the one checked above.
    engine::GameObject* shown = pixels::Place("Shown", canvas, {0, 0}, {128, 64});
    shown->AddComponent<engine::Image>()->SetSprite(path);
    auto frame = Frame();
    EXPECT_LE(Distance(At(frame.get(), Px(0), Py(0)), Rgba{255, 0, 0, 255}), 8);
    EXPECT_LE(Distance(At(frame.get(), Px(-60), Py(0)), Rgba{0, 0, 255, 255}), 8);

    std::string error;
    EXPECT_TRUE(Screenshot::CameraCapture(*camera, {0, 10}).empty()) << "no picture of no size";
}

} // namespace
} // namespace seatwise
