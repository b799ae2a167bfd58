#pragma once
// The level intro: "关卡#N" and the level's words, with the close button shown
// after a second. Closing it inside a level starts the level (once); outside a
// level it only closes.
#include "engine/core/Cloneable.h"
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

    engine::GameObject* RootTra = nullptr;
    engine::Text* TitleTmp = nullptr;
    engine::GameObject* ShowTra = nullptr;
    engine::Button* CloseBtn = nullptr;
    engine::Image* Line1Img = nullptr;
    engine::Image* Line2Img = nullptr;
    engine::Text* InfoTmp = nullptr;

protected:
    void Awake() override;

private:
    engine::Routine IShaowClose();
    PanelButtons buttons_;
};

} // namespace seatwise
