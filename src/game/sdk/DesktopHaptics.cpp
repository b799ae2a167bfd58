/*
 * Turns a tap into one debug line; any type other than Min and Medium is logged as Max.
 */
#include "game/sdk/DesktopHaptics.h"

#include "engine/platform/Log.h"

namespace seatwise {

void DesktopHaptics::Tap(TapticType type) {
    engine::LogDebug("haptic {}", type == TapticType::Min      ? "Min"
                                  : type == TapticType::Medium ? "Medium"
                                                               : "Max");
}

} // namespace seatwise
