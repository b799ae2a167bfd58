#include "game/puzzle/panel/LevelExit.h"

#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/panel/DeathPanel.h"
#include "game/puzzle/panel/FailPanel.h"
#include "game/screens/MainPanel.h"
#include "game/startup/SceneControl.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void LevelExit::CloseLevelPanels() {
    UIRoot* ui = UIRoot::Inst();
    if (!ui) return;
    // A result panel still open under the one that asked (the fail panel under the empty-energy
    // panel) goes with the level.
    ui->Close<FailPanel>(true);
    ui->Close<DeathPanel>(true);
    ui->Close<GamePanel>(true);
    ui->Close<MainPanel>(true);
}

void LevelExit::GoHome() {
    CloseLevelPanels();
    // The level's kind goes along, so the home panel reopens the screen the level was started from.
    SceneControl::LoadSceneFast(SceneType::ReadyScene, CurrentLevelType());
}

void LevelExit::StartAgain(LevelType levelType) {
    CloseLevelPanels();
    DataContral::Options().IsStartFast = true;
    SceneControl::LoadSceneFast(SceneType::ReadyScene, levelType);
}

void LevelExit::ReloadLevel(LevelType levelType) {
    if (UIRoot* ui = UIRoot::Inst()) {
        // The result panels the skip was offered on go with the level; the home panel stays open
        // under the level, as when a level is started from it.
        ui->Close<FailPanel>(true);
        ui->Close<DeathPanel>(true);
        ui->Close<GamePanel>(true);
    }
    SceneControl::LoadSceneFast(SceneType::MainScene, levelType);
}

LevelType LevelExit::CurrentLevelType() {
    WorldModel* world = DataContral::CurrentWorld();
    return world ? world->levelType : LevelType::Main;
}

} // namespace seatwise
