/*
 * Sends the player on from a level: every way out first closes the open panels, then requests a
 * scene with a level type that says what to show or play there. Nothing here reads a panel for the
 * level type; it comes from the world model, so it can still be asked for after the panels are
 * closed.
 */
#include "game/puzzle/panel/LevelExit.h"

#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/screens/MainPanel.h"
#include "game/startup/SceneControl.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIRoot.h"

#include <string>
#include <vector>

namespace seatwise {

void LevelExit::CloseLevelPanels(bool keepHome) {
    UIRoot* ui = UIRoot::Inst();
    if (!ui) return;
    // A local list of names, so closing panels inside the loop cannot disturb the walk. With A, B
    // and C opened in that order, C is closed first and A last.
    const std::vector<std::string> open = ui->OpenPanelNames();
    for (auto name = open.rbegin(); name != open.rend(); ++name) {
        if (*name == TutorialPanel::kTypeName || (keepHome && *name == MainPanel::kTypeName)) continue;
        ui->ClosePanelByName(*name, true);
    }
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
    CloseLevelPanels(/*keepHome=*/true);
    SceneControl::LoadSceneFast(SceneType::MainScene, levelType);
}

LevelType LevelExit::CurrentLevelType() {
    WorldModel* world = DataContral::CurrentWorld();
    return world ? world->levelType : LevelType::Main;
}

} // namespace seatwise
