#pragma once
// The two energy pop-ups: 30 energy for one rewarded advert, flown to the home
// panel's energy counter, or back. The energy given is not capped by the
// refill's maximum (only the refill over time stops at it). The concrete
// panels name the placement and what "back" does.
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class BaconPanel : public PopupPanel {
public:
    // Energy given for one advert, and the icons that fly with it.
    static constexpr int kNum = 30;
    static constexpr int kIconCount = 15;

    void Init() override;
    void Close() override;

    void ADButtonBtnCB();
    virtual void BackBtnCB() { CloseBtnCB(); }

protected:
    BaconPanel(const char* typeName, const char* placement) : typeName_(typeName), placement_(placement) {}
    BaconPanel(const BaconPanel& other) = default;
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Text> infoTmp_;
    const char* typeName_;
    const char* placement_;
    PanelButtons buttons_;
};

} // namespace seatwise
