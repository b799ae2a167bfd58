#pragma once
// The device's vibration motor behind one call, so a phone build plugs its own
// in (SDKManager::SetHaptics) while desktops use DesktopHaptics, which has none.
#include "game/sdk/TapticType.h"

namespace seatwise {

class Haptics {
public:
    virtual ~Haptics() = default;
    // One short tap of the given strength.
    virtual void Tap(TapticType type) = 0;
};

} // namespace seatwise
