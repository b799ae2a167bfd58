#pragma once
// The skip-level dialog: for the "skiptip" advert a main level counts as
// passed and the level scene starts again with the next one. The fail panel
// opens it from the second loss of a main level in a row.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
}

namespace seatwise {

class SkipPanel : public engine::Cloneable<SkipPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "SkipPanel";
    static constexpr const char* kPlacement = "skiptip";

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;

    void ADButtonBtnCB();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> adBtn_;
    engine::Ref<engine::Button> backBtn_;
    PanelButtons buttons_;
};

} // namespace seatwise
