#pragma once
// The free-skin offer: one locked skin, unlocked and selected at once for one
// advert; "Back" declines. Opened by SkinModel::TryShowLockSkinPanel.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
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

    SkinItemModel* SkinItem_ = nullptr;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Text> adScaleTmp_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Text> infoTmp_;
    PanelButtons buttons_;
};

} // namespace seatwise
