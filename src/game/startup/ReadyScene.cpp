/*
 * Fills the home scene through UIRoot and AudioControl, skipping whichever of the two does not
 * exist.
 */
#include "game/startup/ReadyScene.h"
#include "game/audio/AudioControl.h"
#include "game/screens/MainPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void ReadyScene::Start() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Add<MainPanel>();
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowMusic(kMusic);
}

} // namespace seatwise
