/*
 * Makes these components known to the prefab system in one call; DebugBtn registers itself instead
 * of using RegisterPanel, since it has fields to read.
 */
#include "game/screens/debug/DebugComponents.h"

#include "game/screens/debug/AudioSettingPanel.h"
#include "game/screens/debug/DebugBtn.h"
#include "game/screens/debug/DebugPanel.h"
#include "game/screens/debug/InfoPanel.h"
#include "game/ui/ConfirmPanel.h"
#include "game/ui/PanelRegistry.h"

namespace seatwise {

void RegisterDebugScreens() {
    RegisterPanel<AudioSettingPanel>();
    RegisterPanel<InfoPanel>();
    RegisterPanel<DebugPanel>();
    RegisterPanel<ConfirmPanel>();
    DebugBtn::Register();
}

} // namespace seatwise
