/*
 * Switches scenes by first storing what the next scene will need, the start callback and the level
 * type, and then requesting it by name. The order matters because GameScene reads the level type
 * in its Awake to decide on a controller.
 */
#include "game/startup/SceneControl.h"
#include "engine/core/App.h"
#include "engine/platform/Log.h"
#include "engine/tween/Ease.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/startup/LevelHost.h"
#include "game/startup/LoadPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

void KeepSceneStart(std::function<void()> cb) {
    if (LevelHost* host = LevelHost::Current()) {
        // An empty cb is stored as well, which clears one left from an earlier switch that no
        // controller ran.
        host->SetSceneStart(std::move(cb));
    } else if (cb) {
        engine::LogWarning("no level host: the scene-start call is dropped");
    }
}

void SetLevelType(LevelType levelType) {
    if (WorldModel* world = DataContral::CurrentWorld()) world->levelType = levelType;
}

void LoadByName(const std::string& name) {
    engine::App* app = engine::App::Current();
    if (!app) {
        engine::LogError("cannot load scene \"{}\": no running app", name);
        return;
    }
    app->Scenes().LoadScene(name);
}

} // namespace

std::string SceneControl::SceneName(SceneType sceneType) {
    switch (sceneType) {
    case SceneType::ReadyScene:
        return "ReadyScene";
    case SceneType::MainScene:
        return "MainScene";
    }
    return {};
}

void SceneControl::LoadScene(SceneType sceneType, LevelType levelType, bool showLoad,
                             std::function<void()> cb) {
    KeepSceneStart(std::move(cb));
    SetLevelType(levelType);
    if (showLoad) {
        if (UIRoot* ui = UIRoot::Inst()) {
            // The panel runs on its own timer, not on the load's progress: the bar is full after
            // 1.45 s and the panel closes at 1.5 s.
            if (LoadPanel* load = ui->Add<LoadPanel>()) load->Show(1.5f, nullptr);
        }
    }
    LoadByName(SceneName(sceneType));
}

void SceneControl::LoadSceneFast(SceneType sceneType, LevelType levelType, std::function<void()> cb) {
    SetLevelType(levelType);
    KeepSceneStart(std::move(cb));
    const std::string name = SceneName(sceneType);
    UIRoot* ui = UIRoot::Inst();
    if (!ui) {
        LoadByName(name);
        return;
    }
    // The scene is requested from the mask's callback, so the mask is at 1 before the switch. The
    // name is captured by value because the callback may outlive this call.
    ui->SetMask(1.0f, 0.0f, [name] {
        LoadByName(name);
        if (UIRoot* root = UIRoot::Inst()) root->SetMask(0.0f, 0.5f);
    });
}

} // namespace seatwise
