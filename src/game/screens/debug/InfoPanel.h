#pragma once
// The level intro: "关卡#N" and the level's words, with the close button shown
// after a second. Closing it inside a level starts the level (once); outside a
// level it only closes.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class InfoPanel : public engine::Cloneable<InfoPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "InfoPanel";

    InfoPanel() = default;
    InfoPanel(const InfoPanel& other) : engine::Cloneable<InfoPanel, BasePanel>(other) {}

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::Text> titleTmp_;
    engine::Ref<engine::GameObject> showTra_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Image> line1Img_;
    engine::Ref<engine::Image> line2Img_;
    engine::Ref<engine::Text> infoTmp_;
    engine::Routine IShaowClose();
    PanelButtons buttons_;
};

} // namespace seatwise
