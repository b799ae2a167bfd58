// A resized window reaches everything that depends on the output size: the
// input's screen (touch positions arrive as fractions of it), the canvases and
// the interface scale, so a finger lands on the button where it is drawn now.
// The game runs in a real SDL window (SDL's dummy video driver, no display
// needed) and is drawn into it, wired to the window as the program wires it.
#include "BootHarness.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Pillarbox.h"
#include "engine/render/Renderer.h"
#include "game/model/PlayerInfo.h"
#include "game/screens/PrivacyPanel.h"

#include <SDL.h>

namespace seatwise::boot {
namespace {

class WindowResizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        engine::Prefabs::ClearCache();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        GameRandom::Seed(7);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        window_ = engine::Window::Open(engine::WindowOptions{}, error);
        ASSERT_TRUE(window_) << error;
        app_ = std::make_unique<engine::TestApp>();
        GameOptions options;
        options.dataDir = options.configDir = dir_.Path();
        options.silentAudio = true;
        game_ = Game::Create(*app_, options, error);
        ASSERT_TRUE(game_) << error;
        frames_ = std::make_unique<engine::FrameRenderer>(window_->GetRenderer());
        frames_->Attach(*app_);
        // As the program does: events to the input, resizes to the game, the window pumped first.
        window_->AddEventListener([g = game_.get()](const SDL_Event& e) { g->Input().HandleEvent(e); });
        window_->SetResizeHandler([g = game_.get()](engine::Vec2 pixels) { g->SetScreen(pixels); });
        app_->AddSystem(engine::FramePhase::BeforeUpdate, -1000, "window events",
                        [this](const engine::Time&) { window_->PumpEvents(*app_); });
        game_->SetScreen(Output());
    }
    void TearDown() override {
        game_.reset();
        frames_.reset();
        app_.reset();
        window_.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    engine::Vec2 Output() const { return window_->GetRenderer().OutputSize(); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            app_->RunFrames(1);
        return done();
    }
    // A finger down and up on `pixel` as a touch screen reports it: as fractions of the window.
    void FingerTap(engine::Vec2 pixel) {
        const engine::Vec2 size = Output();
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 7;
            e.tfinger.fingerId = 1;
            e.tfinger.x = pixel.x / size.x;
            e.tfinger.y = pixel.y / size.y;
            SDL_PushEvent(&e);
            app_->RunFrames(1);
        }
        app_->RunFrames(1);
    }

    TempDir dir_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::TestApp> app_;
    std::unique_ptr<engine::FrameRenderer> frames_;
    std::unique_ptr<Game> game_;
};

TEST_F(WindowResizeTest, InputCanvasesAndScaleFollowTheNewSize) {
    game_->Start();
    ASSERT_TRUE(RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }));
    engine::GameObject* yes = Harness::PanelChild("PrivacyPanel", "Root/Yes");
    ASSERT_TRUE(yes);
    DataContral::playerData()->ShowNewTutorial = false; // a returning player: the home screen stays
    TookTodaysSignIn();
    FingerTap(ScreenPoint(*yes));
    ASSERT_TRUE(RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }))
        << ::testing::PrintToString(Harness::Panels()) << " on " << Output().x << "x" << Output().y;
    const engine::Vec2 before = Output();

    // From a tall phone shape to a tablet's: the aspect changes, so a stale size misplaces every
    // point away from the centre line.
    SDL_SetWindowSize(window_->Sdl(), 600, 800);
    app_->RunFrames(1);
    const engine::Vec2 after = Output();
    ASSERT_NE(after.x, before.x) << "the dummy window did not resize";
    EXPECT_EQ(game_->Input().Pointers().OutputSize(), after);
    UIRoot* ui = UIRoot::Inst();
    EXPECT_EQ(ui->RootCanvas()->ScreenSize(), after);
    EXPECT_FLOAT_EQ(ui->ScaleFactor(), after.y / UIRoot::kReferenceHeight);
    EXPECT_FLOAT_EQ(ui->WidthScale, (after.x / UIRoot::kReferenceWidth) / ui->ScaleFactor());

    engine::GameObject* setting = Harness::PanelChild("MainPanel", "Root/Top/Setting");
    ASSERT_TRUE(setting);
    const engine::Vec2 at = ScreenPoint(*setting);
    ASSERT_GT(std::abs(at.x - after.x / 2), after.x / 6) << "the button must be off the centre line";
    FingerTap(at);
    EXPECT_TRUE(Harness::IsOpen("SettingPanel")) << "the finger lands on the settings button";
}

// A desktop window wider than a portrait screen shows the game in a centred column; a finger on the
// column's button, where the window shows it, hits it.
TEST_F(WindowResizeTest, AWideWindowShowsAColumnAndTheFingerFindsItsButtons) {
    game_->Start();
    ASSERT_TRUE(RunUntil([] { return Harness::IsOpen("PrivacyPanel"); }));
    DataContral::playerData()->ShowNewTutorial = false;
    TookTodaysSignIn();
    FingerTap(ScreenPoint(*Harness::PanelChild("PrivacyPanel", "Root/Yes")));
    ASSERT_TRUE(RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }));

    SDL_SetWindowSize(window_->Sdl(), 1600, 900);
    app_->RunFrames(1);
    ASSERT_EQ(Output(), (engine::Vec2{1600, 900})) << "the dummy window did not resize";
    const engine::Vec2 column{675, 900}, origin{462, 0};
    EXPECT_EQ(UIRoot::Inst()->RootCanvas()->ScreenSize(), column) << "nothing stretches across the window";
    EXPECT_EQ(game_->Input().Pointers().ViewOrigin(), origin);

    engine::GameObject* setting = Harness::PanelChild("MainPanel", "Root/Top/Setting");
    ASSERT_TRUE(setting);
    const engine::Vec2 inColumn = ScreenPoint(*setting);
    ASSERT_LT(inColumn.x, column.x);
    FingerTap(inColumn + origin);
    EXPECT_TRUE(Harness::IsOpen("SettingPanel")) << "the finger lands on the column's settings button";

    // The sides are the warm backdrop; the column is drawn from its own left edge.
    app_->RunFrames(1);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1600, 900, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(frame);
    ASSERT_EQ(SDL_RenderReadPixels(window_->GetRenderer().Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                   frame->pixels, frame->pitch),
              0);
    const auto* px = static_cast<const Uint8*>(frame->pixels) + 450 * frame->pitch + 20 * 4;
    EXPECT_EQ(engine::Color::FromBytes(px[0], px[1], px[2]), engine::Pillarbox::kBackdrop);
    SDL_FreeSurface(frame);
}

} // namespace
} // namespace seatwise::boot
