#pragma once
// The no-energy dialog of the home screen: three energy for the "freepower"
// advert (also above the usual maximum), or back. While it is open the home
// panel's counters are shown in front.
#include "engine/core/Cloneable.h"
#include "game/puzzle/panel/AdvertGiftPanel.h"

namespace seatwise {

class NoHPPanel : public engine::Cloneable<NoHPPanel, AdvertGiftPanel> {
public:
    static constexpr const char* kTypeName = "NoHPPanel";
    bool ShowsCurrency() const override { return true; }
    static constexpr const char* kPlacement = "freepower";

    NoHPPanel() : Cloneable(kTypeName, kPlacement, CurrencyType::Coin, 3) {}
    NoHPPanel(const NoHPPanel& other) = default;

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
};

} // namespace seatwise
