#include "game/puzzle/PuzzleLevelHost.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/puzzle/CameraControl.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/panel/DeathPanel.h"
#include "game/puzzle/panel/FinishPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

BaseGameControl* PuzzleLevelHost::AddLevelController(engine::GameObject& scene) {
    // The level scene's rig: the map camera that draws the map and casts the touch queries. A plain
    // camera the scene was built with would otherwise draw instead of it.
    CameraControl* rig = CameraControl::Inst() ? CameraControl::Inst() : CameraControl::CreateRig();
    for (int guard = 0; guard < 8; ++guard) {
        engine::Camera* main = engine::Camera::Main();
        if (!main || main == rig->Cam()) break;
        main->SetEnabled(false);
    }
    return scene.AddComponent<MainGameControl>();
}

void PuzzleLevelHost::OpenFinishPanel() {
    UIRoot::Open<FinishPanel>();
}

void PuzzleLevelHost::OpenDeathPanel(int deathNum, DeathCallback finishCB) {
    DeathPanel* panel = UIRoot::Open<DeathPanel>();
    if (!panel) {
        // The level stays paused with no lives; the settings panel is still the way out.
        engine::LogError("DeathPanel could not be opened; the lost level stays paused");
        return;
    }
    panel->Init(deathNum, std::move(finishCB));
}

} // namespace seatwise
