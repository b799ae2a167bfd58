/*
 * Connects the level to its result panels and prop offers. RegisterLevelPanels makes the panel
 * types known and then fills the static hooks on MainGameControl and GamePanel, through which a
 * win reaches OpenFinish and a loss reaches OpenDeath. Props are attached through an event
 * listener instead.
 */
#include "game/puzzle/panel/LevelPanels.h"

#include "engine/platform/Log.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/panel/DeathPanel.h"
#include "game/puzzle/panel/FailPanel.h"
#include "game/puzzle/panel/FinishPanel.h"
#include "game/puzzle/panel/NoDiamondPanel.h"
#include "game/puzzle/panel/NoHPPanel.h"
#include "game/puzzle/panel/PropOverlays.h"
#include "game/puzzle/panel/PropPanel.h"
#include "game/startup/EvtDispatcher.h"
#include "game/util/RegisterPlain.h"
#include "game/puzzle/panel/SkipPanel.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

void OpenFinish() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Add<FinishPanel>();
}

void OpenDeath(int deathNum, std::function<void(bool)> finishCB) {
    UIRoot* ui = UIRoot::Inst();
    DeathPanel* panel = ui ? ui->Add<DeathPanel>() : nullptr;
    if (!panel) {
        // The level stays paused with no lives; the settings panel is still the way out.
        engine::LogError("DeathPanel could not be opened; the lost level stays paused");
        return;
    }
    // This overload hands over the death count and the callback, which DeathPanel calls once with
    // true for a revival or false otherwise.
    panel->Init(deathNum, std::move(finishCB));
}

// The event's arguments are ignored, so this runs for whichever panel was added and leaves finding
// the open level to PropOverlays.
void AttachProps(const EvtArgs&) { PropOverlays::AttachToOpenLevel(); }

} // namespace

void RegisterLevelPanels() {
    RegisterPanel<FinishPanel>();
    RegisterPanel<DeathPanel>();
    RegisterPanel<FailPanel>();
    RegisterPanel<NoHPPanel>();
    RegisterPanel<SkipPanel>();
    RegisterPanel<PropPanel>();
    RegisterPanel<NoDiamondPanel>();
    RegisterPlain<PropOverlays>();
    // The props ride on the in-level panel: attached as it opens.
    EvtDispatcher::AddListener(Events::OnNewPanelAdd, EvtListener::Function(AttachProps));
    MainGameControl::OpenFinishPanel = OpenFinish;
    GamePanel::OpenDeathPanel = OpenDeath;
}

} // namespace seatwise
