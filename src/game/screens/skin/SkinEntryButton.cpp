/*
 * Opens the skin screen from a button on the same object, and registers the skin components by
 * name so that prefabs can use them.
 */
#include "game/screens/skin/SkinEntryButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/widgets/Button.h"
#include "game/screens/skin/FreeSkinPanel.h"
#include "game/screens/skin/SkinItem.h"
#include "game/screens/skin/SkinPanel.h"
#include "game/screens/skin/UnlockNewPanel.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/UIRoot.h"
#include "game/util/RegisterPlain.h"

namespace seatwise {

void SkinEntryButton::Open() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Add<SkinPanel>();
}

void SkinEntryButton::Awake() {
    auto* button = GetGameObject()->GetComponent<engine::Button>();
    // Without a button the tile stays visible but does nothing when pressed, so the log names the
    // object to help find it.
    if (!button) {
        engine::LogError("SkinEntryButton on \"{}\": no button on the same object", GetGameObject()->Name());
        return;
    }
    // Open is static and needs no tile state, so it is passed directly rather than through a
    // capturing function.
    buttons_.Add(button, &SkinEntryButton::Open, *this);
}

void SkinEntryButton::OnDestroy() {
    buttons_.Clear();
}

void RegisterSkinScreens() {
    RegisterPanel<SkinPanel>();
    RegisterPanel<FreeSkinPanel>();
    RegisterPanel<UnlockNewPanel>();
    RegisterPlain<SkinItem>();
    RegisterPlain<SkinEntryButton>();
}

} // namespace seatwise
