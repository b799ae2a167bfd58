#pragma once
// The energy box, opened by the "+" of the home screen's energy counter: 30
// energy for the "baconbox" advert, or back.
#include "engine/core/Cloneable.h"
#include "game/screens/energy/BaconPanel.h"

namespace seatwise {

class BaconBoxPanel : public engine::Cloneable<BaconBoxPanel, BaconPanel> {
public:
    static constexpr const char* kTypeName = "BaconBoxPanel";
    bool ShowsCurrency() const override { return true; }
    static constexpr const char* kPlacement = "baconbox";

    BaconBoxPanel() : Cloneable(kTypeName, kPlacement) {}
    BaconBoxPanel(const BaconBoxPanel& other) = default;

    void CloseBtnCB() override;
};

} // namespace seatwise
