/*
 * Runs the dialog that lets the player skip a level for a rewarded advert. Init wires the two
 * buttons, a granted advert moves main progress on, closes the dialog and reloads the level, and
 * Close clears the listeners.
 */
#include "game/puzzle/panel/SkipPanel.h"

#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/panel/LevelExit.h"
#include "game/puzzle/panel/RewardAdvert.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void SkipPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    adBtn_ = c.Get<engine::Button>("Root/ADButton");
    backBtn_ = c.Get<engine::Button>("Root/Back");
}

void SkipPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        adBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        backBtn_.Get(), [this] { CloseBtnCB(); }, *this);
}

void SkipPanel::ADButtonBtnCB() {
    engine::Ref<SkipPanel> self(this);
    RewardAdvert::Show(kPlacement, adBtn_.Get(), [self](bool granted) {
        SkipPanel* panel = self.Get();
        if (!panel || !granted) return;
        // Only a main level moves the progress on; another type is just reloaded. The type is read
        // once up front, so the reload uses the type from before AddLevel and the close.
        const LevelType type = LevelExit::CurrentLevelType();
        WorldModel* world = DataContral::CurrentWorld();
        if (world && type == LevelType::Main) {
            world->AddLevel();
            EvtDispatcher::Trigger(Events::OnNewLevel);
        }
        panel->CloseBtnCB();
        LevelExit::ReloadLevel(type);
    });
}

void SkipPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<SkipPanel>(true);
}

void SkipPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
