/*
 * Asks a yes-or-no question and passes the reply to the callback stored by Ask; both buttons and
 * CloseBtnCB end in Answer, which closes the panel through UIRoot.
 */
#include "game/ui/ConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void ConfirmPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    infoTmp_ = c.Get<engine::Text>("Root/Info");
    yesBtn_ = c.Get<engine::Button>("Root/Yes");
    noBtn_ = c.Get<engine::Button>("Root/No");
}

void ConfirmPanel::Init() {
    PopupPanel::Init();
    // Emptied first so that a repeated Init does not add the two buttons twice.
    buttons_.Clear();
    buttons_.Add(
        yesBtn_.Get(), [this] { Answer(true); }, *this);
    buttons_.Add(
        noBtn_.Get(), [this] { Answer(false); }, *this);
}

void ConfirmPanel::Ask(const std::string& question, std::function<void(bool)> answer) {
    if (engine::Text* info = infoTmp_.Get()) info->SetText(question);
    answer_ = std::move(answer);
}

void ConfirmPanel::Answer(bool yes) {
    // Moved to a local because closing destroys the panel; with the member emptied, a second
    // Answer finds nothing to call.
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
