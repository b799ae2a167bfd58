#pragma once
// The not-enough-diamonds offer, opened over a purchase the player cannot
// afford: 100 diamonds for the "freediamond" advert, or back.
#include "engine/core/Cloneable.h"
#include "game/puzzle/panel/AdvertGiftPanel.h"

namespace seatwise {

class NoDiamondPanel : public engine::Cloneable<NoDiamondPanel, AdvertGiftPanel> {
public:
    static constexpr const char* kTypeName = "NoDiamondPanel";
    bool ShowsCurrency() const override { return true; }
    static constexpr const char* kPlacement = "freediamond";

    NoDiamondPanel() : Cloneable(kTypeName, kPlacement, CurrencyType::Diamond, 100) {}
    NoDiamondPanel(const NoDiamondPanel& other) = default;

    void CloseBtnCB() override;
};

} // namespace seatwise
