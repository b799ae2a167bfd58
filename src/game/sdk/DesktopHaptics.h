#pragma once
// Haptics of a desktop: there is no motor, so a tap only leaves a debug line
// ("haptic Medium") that tests and the monkey can follow.
#include "game/sdk/Haptics.h"

namespace seatwise {

class DesktopHaptics : public Haptics {
public:
    void Tap(TapticType type) override;
};

} // namespace seatwise
