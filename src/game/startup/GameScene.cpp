/*
 * Settles in Awake which component will run the level, and leaves the music to Start.
 */
#include "game/startup/GameScene.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/startup/BaseGameControl.h"
#include "game/startup/LevelHost.h"

namespace seatwise {

void GameScene::Awake() {
    WorldModel* world = DataContral::CurrentWorld();
    // Main, Plot and Day levels go on to get a controller. With no current world, or any other
    // type, nothing is added here.
    if (!world || (world->levelType != LevelType::Main && world->levelType != LevelType::Plot &&
                   world->levelType != LevelType::Day))
        return;
    LevelHost* host = LevelHost::Current();
    if (!host || !host->AddLevelController(*GetGameObject()))
        GetGameObject()->AddComponent<BaseGameControl>();
}

void GameScene::Start() {
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowMusic(kMusic);
}

} // namespace seatwise
