#include "game/ui/ConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void ConfirmPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    InfoTmp = c.Get<engine::Text>("Root/Info");
    YesBtn = c.Get<engine::Button>("Root/Yes");
    NoBtn = c.Get<engine::Button>("Root/No");
}

void ConfirmPanel::Init() {
    PopupPanel::Init();
    buttons_.Clear();
    buttons_.Add(
        YesBtn, [this] { Answer(true); }, *this);
    buttons_.Add(
        NoBtn, [this] { Answer(false); }, *this);
}

void ConfirmPanel::Ask(const std::string& question, std::function<void(bool)> answer) {
    if (InfoTmp) InfoTmp->SetText(question);
    answer_ = std::move(answer);
}

void ConfirmPanel::Answer(bool yes) {
    std::function<void(bool)> answer = std::move(answer_);
    answer_ = nullptr;
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<ConfirmPanel>(true);
    if (answer) answer(yes);
}

void ConfirmPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
