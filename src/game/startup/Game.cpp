#include "game/startup/Game.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Pillarbox.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/WidgetComponents.h"
#include "game/audio/AudioControl.h"
#include "game/config/Const.h"
#include "game/config/Settings.h"
#include "game/model/DataContral.h"
#include "game/model/DayPuzzleModel.h"
#include "game/model/GameSupport.h"
#include "game/model/OfflineControl.h"
#include "game/puzzle/PuzzleComponents.h"
#include "game/puzzle/PuzzleLevelHost.h"
#include "game/puzzle/panel/LevelPanels.h"
#include "game/screens/PrivacyPanel.h"
#include "game/screens/Screens.h"
#include "game/screens/ad/AdComponents.h"
#include "game/sdk/HouseAdvert.h"
#include "game/sdk/SDKManager.h"
#include "game/startup/EvtDispatcher.h"
#include "game/startup/GameScene.h"
#include "game/startup/LoadScene.h"
#include "game/startup/ReadyScene.h"
#include "game/startup/S0.h"
#include "game/startup/SceneControl.h"
#include "game/startup/SwitchLevel.h"
#include "game/startup/TempGameControl.h"
#include "game/startup/Trigeer.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIComponents.h"
#include "game/ui/UIRoot.h"
#include "game/util/GraphicsTools.h"
#include "game/util/PoolComponents.h"
#include "game/util/RegisterPlain.h"

namespace seatwise {
namespace {

// A persistent service object: one component on its own root, kept across scene loads.
template <typename T> T* CreateService(engine::App& app, const char* name) {
    // The object is marked as kept before its component is added, so a component that acts on
    // being added already sits on a persistent object.
    engine::GameObject* object = engine::GameObject::Create(name);
    app.Scenes().DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}

void BuildBootScene(engine::App& app) {
    UIRoot* ui = UIRoot::CreateObject();
    app.Scenes().DontDestroyOnLoad(ui->GetGameObject());
    CreateService<AudioControl>(app, "AudioControl");
    // The advert facade and the offline tracker are used after the boot scene is gone, so they
    // survive scene loads like the other services.
    CreateService<SDKManager>(app, "SDKManager");
    CreateService<OfflineControl>(app, "OfflineControl");
    CreateService<GameSupport>(app, "GameSupport");
    // S0 comes last because its start-up looks up the UI root and the services through their
    // Inst() functions. Its own object is not marked as kept, so it goes with the boot scene.
    engine::GameObject::Create("S0")->AddComponent<S0>();
}

void AddCamera(const char* name) {
    engine::GameObject::Create(name)->AddComponent<engine::Camera>();
}

} // namespace

Game::Game(engine::App& app) : app_(app) {}

std::unique_ptr<Game> Game::Create(engine::App& app, const GameOptions& options, std::string& error) {
    std::unique_ptr<Game> game(new Game(app));
    game->hub_ = std::make_unique<DataHub>();
    game->levelHost_ = std::make_unique<PuzzleLevelHost>();
    engine::ServiceSlot<LevelHost>::Claim(game->levelHost_.get());
    game->store_ = engine::SaveStore::Open(options.dataDir / "save.db", error);
    if (!game->store_) return nullptr;
    if (!game->store_->RecoveryMessage().empty()) engine::LogWarning("{}", game->store_->RecoveryMessage());
    game->hub_->Store = game->store_.get();
    game->hub_->Clock = app.GetClock();
    SDKManager::SetDataDir(options.dataDir);
    const Settings settings = Settings::Load(options.configDir);
    PrivacyPanel::UseSettings(settings);
    Const::UseSettings(settings);
    SDKManager::UseSettings(settings);
    DayPuzzleModel::UseSettings(settings);
    game->hub_->Options.IsDebug = settings.IsDebug();

    game->tweens_ = std::make_unique<engine::TweenSystem>(app, options.tweenSeed);
    game->input_ = std::make_unique<engine::InputSystem>(app);
    game->events_ = std::make_unique<engine::EventSystem>(*game->input_);
    engine::AudioOptions audio;
    audio.silent = options.silentAudio;
    game->audio_ = std::make_unique<engine::AudioSystem>(app, audio);
    game->audio_->Mixer().AddGroup("speech");

    RegisterComponents();
    game->RegisterScenes();
    return game;
}

Game::~Game() {
    // The scenes go first (their hooks may still use the systems), then the systems, then the
    // run's state (models, bus, badges) before the store it saves to.
    app_.Scenes().DestroyAll();
    audio_.reset();
    events_.reset();
    input_.reset();
    tweens_.reset();
    engine::ServiceSlot<LevelHost>::Release(levelHost_.get());
    levelHost_.reset();
    TutorialManager::Reset();
    hub_.reset();
    SDKManager::SetDataDir({});
}

void Game::RegisterComponents() {
    engine::RenderComponents::Register();
    engine::RegisterWidgetComponents();
    engine::RegisterAudioComponents();
    engine::RegisterPhysicsComponents();
    RegisterUIComponents();
    RegisterPoolComponents();
    RegisterGraphicsTools();
    RegisterScreens();
    RegisterAdComponents();
    RegisterLevelPanels();
    RegisterPuzzleComponents();
    RegisterTutorialComponents();
    RegisterPlain<Trigeer>();
    RegisterPlain<LoadScene>();
    RegisterPlain<TempGameControl>();
    struct SwitchFields {
        int level;
    };
    engine::ComponentRegistry::Register<SwitchFields>(
        SwitchLevel::kTypeName, [](engine::FieldReader& r) { return SwitchFields{r.Int("SelectLv", 1)}; },
        [](engine::GameObject& o, const SwitchFields& f) {
            o.AddComponent<SwitchLevel>()->SelectLv = f.level;
        });
}

void Game::RegisterScenes() {
    // The S0 builder captures this reference, which binds to the App itself and not to the Game or
    // to a local object. It stays valid after this function returns, for as long as the App lives.
    engine::App& app = app_;
    app.Scenes().Register("S0", [&app](engine::Scene&) { BuildBootScene(app); });
    app.Scenes().Register(SceneControl::SceneName(SceneType::ReadyScene), [](engine::Scene&) {
        AddCamera("Main Camera");
        engine::GameObject::Create("ReadyScene")->AddComponent<ReadyScene>();
    });
    app.Scenes().Register(SceneControl::SceneName(SceneType::MainScene), [](engine::Scene&) {
        AddCamera("Main Camera");
        engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
    });
}

void Game::Start() {
    app_.Scenes().LoadScene("S0");
}

void Game::SetScreen(engine::Vec2 pixels) {
    // A window wider than a portrait screen shows the game in a centred column (see Pillarbox); the
    // pointer is read from the column's corner.
    const engine::ViewColumn column = engine::Pillarbox::For(pixels);
    input_->SetScreen(pixels);
    input_->Pointers().SetViewOrigin(column.origin);
    engine::Canvas::SetScreenSizeForAll(column.size);
}

std::vector<std::string> Game::OpenPanels() {
    UIRoot* ui = UIRoot::Inst();
    // There is no UI root until the boot scene has been built; the answer is then an empty list.
    return ui ? ui->OpenPanelNames() : std::vector<std::string>{};
}

void Game::Back() {
    UIRoot* ui = UIRoot::Inst();
    if (!ui) return;
    // A full-screen advert hides every panel: the key is the advert's.
    if (HouseAdvert* advert = HouseAdvert::Shown()) {
        advert->BackKeyCB();
        return;
    }
    std::vector<std::string> open = ui->OpenPanelNames();
    if (open.empty()) return;
    const std::string& top = open.back();
    // The loading and consent screens, the home screen, a level's own panel and the tutorial ignore the key;
    // any other panel on top takes its least costly way out (closing, for most).
    // The tutorial overlay is never closed by the key: it closes when its tutorial is done.
    if (top == "LoadPanel" || top == "PrivacyPanel" || top == "MainPanel" || top == "GamePanel" ||
        top == "TutorialPanel")
        return;
    if (BasePanel* panel = ui->GetPanelByName(top)) panel->BackKeyCB();
}

} // namespace seatwise
