/*
 * Shows one icon in a pop-up: Awake finds the children, Init wires the close button, InitIcon sets
 * the sprite, and Close drops the wiring.
 */
#include "game/screens/reward/NewRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void NewRewardPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootTra_ = c.Object("Root");
    iconImg_ = c.Get<engine::Image>("Root/Icon");
    closeBtn_ = c.Optional<engine::Button>("Root/Close");
}

void NewRewardPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
}

void NewRewardPanel::InitIcon(const std::string& sprite) {
    // Needs the image found by Awake; without it the call does nothing.
    if (engine::Image* iconImg = iconImg_.Get()) iconImg->SetSprite(sprite);
}

void NewRewardPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<NewRewardPanel>(true);
}

void NewRewardPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
