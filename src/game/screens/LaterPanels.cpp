/*
 * Maps a panel value to its type name, or to an empty view.
 */
#include "game/screens/LaterPanels.h"

namespace seatwise {

std::string_view LaterPanelName(LaterPanel panel) {
    switch (panel) {
    case LaterPanel::SettingPanel:
        return "SettingPanel";
    }
    return {};
}

} // namespace seatwise
