#pragma once
// The empty-energy panel: 30 energy for the "freebacon" advert, or back. Opened
// over a lost level when its restart finds no energy; there "back" also leaves
// the level for home. On the home screen "back" only closes it.
#include "engine/core/Cloneable.h"
#include "game/screens/energy/BaconPanel.h"

namespace seatwise {

class BaconEmptyPanel : public engine::Cloneable<BaconEmptyPanel, BaconPanel> {
public:
    static constexpr const char* kTypeName = "BaconEmptyPanel";
    bool ShowsCurrency() const override { return true; }
    static constexpr const char* kPlacement = "freebacon";

    BaconEmptyPanel() : Cloneable(kTypeName, kPlacement) {}
    BaconEmptyPanel(const BaconEmptyPanel& other) = default;

    void BackBtnCB() override;
    void CloseBtnCB() override;
};

} // namespace seatwise
