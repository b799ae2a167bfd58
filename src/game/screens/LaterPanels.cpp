#include "game/screens/LaterPanels.h"

#include "game/screens/SettingPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

std::string_view LaterPanelName(LaterPanel panel) {
    switch (panel) {
    case LaterPanel::SettingPanel:
        return "SettingPanel";
    }
    return {};
}

void OpenLaterPanel(LaterPanel panel) {
    switch (panel) {
    case LaterPanel::SettingPanel:
        if (UIRoot* ui = UIRoot::Inst()) ui->Add<SettingPanel>();
        return;
    }
}

} // namespace seatwise
