/*
 * Chooses a path pattern by skin type, where type 0 uses only `imageName` and types 1 and 2 use
 * only `id`.
 */
#include "game/config/SkinIconPath.h"

#include <fmt/format.h>

namespace seatwise {

std::optional<std::string> SkinIconPath(int skinType, int id, std::string_view imageName) {
    switch (skinType) {
    case 0:
        return fmt::format("Icon/Skin/Skin_Bacon_icon_{}", imageName);
    case 1:
        return fmt::format("Icon/Skin/Skin_Pan_icon_{:02}", id);
    case 2:
        return fmt::format("Icon/Skin/Skin_Hand_icon_{:02}", id);
    default:
        return std::nullopt;
    }
}

} // namespace seatwise
