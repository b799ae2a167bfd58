#pragma once
// A question with two answers: "Root/Yes" answers true, "Root/No" (and the
// back key) false; the panel closes first, then the answer is given once.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace seatwise {

class ConfirmPanel : public engine::Cloneable<ConfirmPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "ConfirmPanel";

    ConfirmPanel() = default;
    ConfirmPanel(const ConfirmPanel& other) : engine::Cloneable<ConfirmPanel, PopupPanel>(other) {}

    void Init() override;
    // The question and what to do with the answer.
    void Ask(const std::string& question, std::function<void(bool)> answer);
    void CloseBtnCB() override { Answer(false); }
    void Close() override;

protected:
    void Awake() override;

private:
    void Answer(bool yes);
    // Children of the prefab (Awake).
    engine::Ref<engine::Text> infoTmp_;
    engine::Ref<engine::Button> yesBtn_;
    engine::Ref<engine::Button> noBtn_;
    std::function<void(bool)> answer_;
    PanelButtons buttons_;
};

} // namespace seatwise
