#pragma once
// A pop-up that gives an amount of one currency for one rewarded advert, or
// closes: "Root/ADButton" (with its advert button), "Root/Back" and the amount
// in "Root/Reward/Num". With no reward the dialog stays open and nothing
// changes. The concrete dialogs name the placement, the currency and the amount.
#include "engine/core/Ref.h"
#include "game/model/CurrencyType.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace seatwise {

class AdvertGiftPanel : public PopupPanel {
public:
    void Init() override;
    void Close() override;

    void ADButtonBtnCB();
    void BackBtnCB() { CloseBtnCB(); }

    // The amount given for one advert.
    int Num = 0;

protected:
    AdvertGiftPanel(const char* typeName, const char* placement, CurrencyType currency, int num)
        : Num(num), typeName_(typeName), placement_(placement), currency_(currency) {}
    AdvertGiftPanel(const AdvertGiftPanel& other) = default;
    void Awake() override;

private:
    const char* typeName_;
    const char* placement_;
    CurrencyType currency_;
    engine::Ref<engine::Button> adBtn_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Text> numTmp_;
    PanelButtons buttons_;
};

} // namespace seatwise
