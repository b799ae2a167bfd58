/*
 * Chooses the level controller in Awake from the level type that SceneControl stores in the
 * current world before it requests the scene.
 */
#include "game/startup/GameScene.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/startup/BaseGameControl.h"

namespace seatwise {

void GameScene::Awake() {
    WorldModel* world = DataContral::CurrentWorld();
    // Without a current world no controller is added either, yet Start still plays the music.
    if (!world || (world->levelType != LevelType::Main && world->levelType != LevelType::Plot)) return;
    if (AddLevelController) {
        AddLevelController(*GetGameObject());
    } else {
        GetGameObject()->AddComponent<BaseGameControl>();
    }
}

void GameScene::Start() {
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowMusic(kMusic);
}

} // namespace seatwise
