#include "game/screens/reward/NewRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void NewRewardPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    RootTra = c.Object("Root");
    IconImg = c.Get<engine::Image>("Root/Icon");
    CloseBtn = c.Optional<engine::Button>("Root/Close");
}

void NewRewardPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        CloseBtn, [this] { CloseBtnCB(); }, *this);
}

void NewRewardPanel::InitIcon(const std::string& sprite) {
    if (IconImg) IconImg->SetSprite(sprite);
}

void NewRewardPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<NewRewardPanel>(true);
}

void NewRewardPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
