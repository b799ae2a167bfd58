#pragma once
// The one way code puts a currency's picture on an image. The energy is the
// selected bacon skin and keeps following it (a SkinImage on the image takes
// every OnSkinChange); any other currency shows its icon from ResourcesConfig.
// Prefab images that show the energy carry {"type": "SkinImage", "kind": "Meat"}
// themselves.
#include "game/model/CurrencyType.h"

#include <string>

namespace engine {
class Image;
}

namespace seatwise {

// Shows currency `type` on `image`.
void ShowCurrencyIcon(engine::Image& image, CurrencyType type);
// Shows `sprite` on `image` and keeps it there: an image reused from a pool that showed the energy
// before stops following the skin.
void ShowPlainIcon(engine::Image& image, const std::string& sprite);

} // namespace seatwise
