/*
 * Shows a level's title and holds the player on it for a second before it can be closed. Init
 * fills the title, hides the close button and starts IShaowClose, which shows the button again;
 * pressing it closes the panel and asks the level's controller, if there is one, to start the
 * game.
 */
#include "game/screens/debug/InfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/MainGameControl.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void InfoPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootTra_ = c.Object("Root");
    titleTmp_ = c.Get<engine::Text>("Root/Title");
    showTra_ = c.Object("Root/Show");
    line1Img_ = c.Get<engine::Image>("Root/Show/Line1");
    line2Img_ = c.Get<engine::Image>("Root/Show/Line2");
    infoTmp_ = c.Get<engine::Text>("Root/Show/Info");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
}

void InfoPanel::Init() {
    BasePanel::Init();
    buttons_.Clear();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    const WorldModel* world = DataContral::CurrentWorld();
    // Without a world, or on a level type other than Main, the title stays as the prefab has it;
    // level 12 of Main reads "关卡#12".
    if (titleTmp_ && world && world->levelType == LevelType::Main)
        titleTmp_.Get()->SetText("关卡#" + std::to_string(DataContral::CurrentLevel()));
    SetActive(closeBtn_, false);
    StartRoutine([this] { return IShaowClose(); });
}

engine::Routine InfoPanel::IShaowClose() {
    co_await engine::WaitForSeconds(1.0);
    SetActive(closeBtn_, true);
}

// Only a level has a controller to start; StartGame starts it once however often this closes.
void InfoPanel::CloseBtnCB() {
    // The line after this uses no member of the panel, which may be gone once it is closed.
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<InfoPanel>(true);
    if (MainGameControl* control = MainGameControl::Inst()) control->StartGame();
}

void InfoPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
