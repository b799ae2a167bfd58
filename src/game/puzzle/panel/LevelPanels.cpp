/*
 * Registers the level's dialogs and the prop component with the engine's type registries, then
 * subscribes to the event that announces an added panel.
 */
#include "game/puzzle/panel/LevelPanels.h"

#include "game/puzzle/panel/DeathPanel.h"
#include "game/puzzle/panel/FailPanel.h"
#include "game/puzzle/panel/FinishPanel.h"
#include "game/puzzle/panel/NoDiamondPanel.h"
#include "game/puzzle/panel/NoHPPanel.h"
#include "game/puzzle/panel/PropOverlays.h"
#include "game/puzzle/panel/PropPanel.h"
#include "game/puzzle/panel/SkipPanel.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/UIRoot.h"
#include "game/util/RegisterPlain.h"

namespace seatwise {
namespace {

// The event's arguments are not needed: AttachToOpenLevel looks for the in-level panel itself and
// leaves it alone if the props are already on it, so repeated events add no second set.
void AttachProps(const EvtArgs&) {
    PropOverlays::AttachToOpenLevel();
}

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
}

} // namespace seatwise
