#pragma once
// The resource path of a skin's picture, as the skin screens and the tables
// build form it. Bacon skins are named by their ImageName; pans and hands by
// their id in two digits ("Icon/Skin/Skin_Pan_icon_05", "..._icon_12"), as the
// art files are named.
#include <optional>
#include <string>
#include <string_view>

namespace seatwise {

// `skinType`: 0 bacon, 1 pan, 2 hand; nullopt for any other kind.
std::optional<std::string> SkinIconPath(int skinType, int id, std::string_view imageName);

} // namespace seatwise
