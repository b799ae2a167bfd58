/*
 * Forwards to another scene from a routine, so the wait does not block the frame.
 */
#include "game/startup/LoadScene.h"
#include "engine/core/App.h"
#include "engine/platform/Log.h"
#include "game/model/GameSupport.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void LoadScene::Start() {
    StartRoutine(LoadLater());
}

engine::Routine LoadScene::LoadLater() {
    co_await engine::WaitForSeconds(0.5);
    // The name is read after the wait, so it can still be set during it. An empty name ends the
    // routine with the mask untouched.
    if (GameSupport::SceneName.empty()) {
        engine::LogError("LoadScene: no scene name set in GameSupport::SceneName");
        co_return;
    }
    if (engine::App* app = engine::App::Current()) app->Scenes().LoadScene(GameSupport::SceneName);
    if (UIRoot* ui = UIRoot::Inst()) ui->SetMask(0.0f, 0.5f);
}

} // namespace seatwise
