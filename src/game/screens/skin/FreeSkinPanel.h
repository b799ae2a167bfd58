#pragma once
// The free-skin offer: one locked skin, unlocked and selected at once for one
// advert; "Back" declines. Opened by SkinModel::TryShowLockSkinPanel.
#include "engine/core/Cloneable.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class SkinItemModel;

class FreeSkinPanel : public engine::Cloneable<FreeSkinPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "FreeSkinPanel";

    FreeSkinPanel() = default;
    FreeSkinPanel(const FreeSkinPanel& other) : engine::Cloneable<FreeSkinPanel, PopupPanel>(other) {}

    void Init() override;
    // Shows the offered skin and remembers it.
    void SetSkin(SkinItemModel* model);
    void ADButtonBtnCB();
    void BackBtnCB() { CloseBtnCB(); }
    void CloseBtnCB() override;
    void Close() override;

    engine::Button* ADButtonBtn = nullptr;
    engine::Image* RootImg = nullptr;
    engine::Text* NameTmp = nullptr;
    engine::Button* BackBtn = nullptr;
    engine::Text* ADScaleTmp = nullptr;
    engine::Image* IconImg = nullptr;
    engine::Text* InfoTmp = nullptr;
    SkinItemModel* SkinItem_ = nullptr;

protected:
    void Awake() override;

private:
    PanelButtons buttons_;
};

} // namespace seatwise
