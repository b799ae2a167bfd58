/*
 * Gathers the registration of four prefab components in one call, which must run before a prefab
 * that uses them is loaded.
 */
#include "game/util/GraphicsTools.h"

#include "game/util/DrawLineHelper.h"
#include "game/util/FontCharacterChecker.h"
#include "game/util/GradientImage.h"
#include "game/util/UISpriteAnimation.h"

namespace seatwise {

void RegisterGraphicsTools() {
    GradientImage::Register();
    DrawLineHelper::Register();
    FontCharacterChecker::Register();
    UISpriteAnimation::Register();
}

} // namespace seatwise
