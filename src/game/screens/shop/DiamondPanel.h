#pragma once
// Free diamonds: `Num` diamonds for each "freediamond" advert, flown from the
// advert button to the counter; the panel stays open for another. The home
// counters come to the front while it is open and go back as they were.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class DiamondPanel : public engine::Cloneable<DiamondPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "DiamondPanel";
    static constexpr const char* kPlacement = "freediamond";

    DiamondPanel() = default;
    DiamondPanel(const DiamondPanel& other)
        : engine::Cloneable<DiamondPanel, PopupPanel>(other), Num(other.Num) {}

    void Init() override;
    void ADButtonBtnCB();
    void BackBtnCB() { CloseBtnCB(); }
    void CloseBtnCB() override;
    void Close() override;

    int Num = 500;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Text> numTmp_;
    PanelButtons buttons_;
    CurrencyBarLook bar_;
};

} // namespace seatwise
