#pragma once
// The panel framework on its own: a test app with tweens, input and the UI
// event system, the interface root, the support service, and the small test
// resources of this suite (stand-in panels under "UI/", widgets under
// "Widgets/") as the asset root.
#include "BootHarness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "game/model/GameSupport.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/PopupPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise::boot {

// Stand-ins: the home and tutorial panels by the names the manager knows, two ordinary panels
// and a pop-up, each counting its Init.
template <typename Base> struct Counting : Base {
    int inits = 0;
    void Init() override {
        Base::Init();
        ++inits;
    }
};
#define SEATWISE_TEST_PANEL(Type, Name, Base)                                                                \
    struct Type : engine::Cloneable<Type, Counting<Base>> {                                                  \
        static constexpr const char* kTypeName = Name;                                                       \
        void CloseBtnCB() override { UIRoot::Inst()->Close<Type>(true); }                                    \
    };
SEATWISE_TEST_PANEL(HomeStandIn, "MainPanel", BasePanel)
SEATWISE_TEST_PANEL(TutorialStandIn, "TutorialPanel", BasePanel)
SEATWISE_TEST_PANEL(APanel, "APanel", BasePanel)
SEATWISE_TEST_PANEL(ShopPanel, "ShopPanel", PopupPanel)
SEATWISE_TEST_PANEL(MissingPanel, "MissingPanel", BasePanel)
SEATWISE_TEST_PANEL(NoComponentPanel, "NoComponentPanel", BasePanel)
#undef SEATWISE_TEST_PANEL

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(SEATWISE_TEST_DATA);
        engine::Prefabs::ClearCache(); // templates of another asset root are not these
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        GameRandom::Seed(3);
        Game::RegisterComponents();
        RegisterPanel<HomeStandIn>();
        RegisterPanel<TutorialStandIn>();
        RegisterPanel<APanel>();
        RegisterPanel<ShopPanel>();
        RegisterPanel<NoComponentPanel>();
        UIRoot::CanShowPanel = true;
        ui = UIRoot::CreateObject();
        engine::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        SetScreen({1080, 2340});
    }
    void TearDown() override {
        UIRoot::CanShowPanel = true;
        hub.reset();
    }

    void SetScreen(engine::Vec2 pixels) {
        screen = pixels;
        input.SetScreen(pixels);
        engine::Canvas::SetScreenSizeForAll(pixels);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Canvas::SetScreenSizeForAll(screen);
            app.RunFrames(1);
        }
    }
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    void Tap(const engine::GameObject& object) {
        input.Injector().Tap(ScreenPoint(object));
        Run(input.Injector().FramesQueued() + 1);
    }
    // How often an event is raised from now on.
    std::shared_ptr<int> Count(Events id) {
        auto n = std::make_shared<int>(0);
        EvtDispatcher::AddListener(id, EvtListener::Callable(n.get(), [n](const EvtArgs&) { ++*n; }));
        return n;
    }

    std::unique_ptr<DataHub> hub = std::make_unique<DataHub>();
    engine::TestApp app;
    engine::TweenSystem tweens{app};
    engine::InputSystem input{app};
    engine::EventSystem events{input};
    engine::AudioSystem audio{app, engine::AudioOptions{true}};
    engine::Vec2 screen;
    UIRoot* ui = nullptr;
};

} // namespace seatwise::boot
