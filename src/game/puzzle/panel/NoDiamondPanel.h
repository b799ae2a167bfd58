#pragma once
// The not-enough-diamonds offer, opened over a purchase the player cannot
// afford: 100 diamonds for the "freediamond" advert, or back.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/puzzle/panel/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace seatwise {

class NoDiamondPanel : public engine::Cloneable<NoDiamondPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "NoDiamondPanel";
    static constexpr const char* kPlacement = "freediamond";

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;

    void ADButtonBtnCB();
    void BackBtnCB() { CloseBtnCB(); }

    int Num = 100;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> adBtn_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Text> numTmp_;
    PanelButtons buttons_;
};

} // namespace seatwise
