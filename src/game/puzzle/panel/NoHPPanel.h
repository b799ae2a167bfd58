#pragma once
// The no-energy dialog of the home screen: three energy for the "freepower"
// advert (also above the usual maximum), or back.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/puzzle/panel/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace seatwise {

class NoHPPanel : public engine::Cloneable<NoHPPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "NoHPPanel";
    static constexpr const char* kPlacement = "freepower";

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;

    void ADButtonBtnCB();
    void BackBtnCB() { CloseBtnCB(); }

    int Num = 3;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> adBtn_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Text> numTmp_;
    PanelButtons buttons_;
};

} // namespace seatwise
