#pragma once
// The daily-task pop-up: an empty frame with a title, a row template and the
// close button, the home counters in front while it is open. The daily tasks
// it was made for are not part of this game, so nothing opens it and it fills
// nothing; it works when a layout or a developer opens it.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class DayTaskPanel : public engine::Cloneable<DayTaskPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "DayTaskPanel";

    DayTaskPanel() = default;
    DayTaskPanel(const DayTaskPanel& other) : engine::Cloneable<DayTaskPanel, PopupPanel>(other) {}

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::GameObject> dayTaskItemImg_;
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Text> textTitleTmp_;
    PanelButtons buttons_;
};

} // namespace seatwise
