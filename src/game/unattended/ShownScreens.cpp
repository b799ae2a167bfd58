/*
 * Takes a snapshot of the screens on display in two passes: first the panels UIRoot reports open,
 * then the known, active children of its root that carry no BasePanel. Both passes share topOrder,
 * the highest canvas order met so far, which lets the second take the top place from a panel.
 */
#include "game/unattended/ShownScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIRoot.h"

#include <algorithm>
#include <limits>

namespace seatwise {

ShownScreens ShownScreens::Now(const std::set<std::string>& known) {
    ShownScreens screens;
    const UIRoot* ui = UIRoot::Inst();
    if (!ui) return screens;
    screens.names = ui->OpenPanelNames();
    int topOrder = std::numeric_limits<int>::min();
    // The last name that still resolves to a panel becomes top whatever its canvas order; topOrder
    // only gathers the maximum for the second pass.
    for (const std::string& name : screens.names) {
        BasePanel* panel = ui->GetPanelByName(name);
        if (!panel) continue;
        screens.top = name;
        screens.topObject = panel->GetGameObject();
        screens.topIsPanel = true;
        if (const engine::Canvas* canvas = panel->GetComponent<engine::Canvas>())
            topOrder = std::max(topOrder, canvas->SortingOrder());
    }
    engine::GameObject* root = ui->RootTra();
    for (std::size_t i = 0; root && i < root->ChildCount(); ++i) {
        engine::GameObject* object = root->GetChild(i);
        if (!object->IsActiveSelf() || object->IsDestroyPending() || !known.count(object->Name())) continue;
        if (object->GetComponent<BasePanel>()) continue; // the panel manager's own
        screens.names.push_back(object->Name());
        const engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
        // Strictly greater, so on a tie the panel or earlier child stays on top. A screen without
        // a canvas is listed but cannot become top.
        if (canvas && canvas->SortingOrder() > topOrder) {
            topOrder = canvas->SortingOrder();
            screens.top = object->Name();
            screens.topObject = object;
            screens.topIsPanel = false;
        }
    }
    return screens;
}

} // namespace seatwise
