#include "game/screens/LaterPanels.h"

#include "game/screens/SettingPanel.h"
#include "game/ui/UIRoot.h"

#include <string>
#include <typeinfo>

namespace seatwise {

namespace {

// A distinct type per screen, so the manager keeps one entry per screen.
template <LaterPanel P> struct LaterPanelType {};

template <LaterPanel P> void Open() {
    if (UIRoot* ui = UIRoot::Inst()) ui->AddPanel(std::string(LaterPanelName(P)), typeid(LaterPanelType<P>));
}

} // namespace

std::string_view LaterPanelName(LaterPanel panel) {
    switch (panel) {
    case LaterPanel::SettingPanel:
        return "SettingPanel";
    case LaterPanel::ShopPanel:
        return "ShopPanel";
    }
    return {};
}

void OpenLaterPanel(LaterPanel panel) {
    switch (panel) {
    case LaterPanel::SettingPanel:
        if (UIRoot* ui = UIRoot::Inst()) ui->Add<SettingPanel>();
        return;
    case LaterPanel::ShopPanel:
        return Open<LaterPanel::ShopPanel>();
    }
}

} // namespace seatwise
