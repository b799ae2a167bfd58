/*
 * Shows a text tip over a world point: spawns a "UITip" under the UI root if there is one, fills
 * its label, then converts the point to a UI position.
 */
#include "game/util/VFX.h"
#include "engine/ui/Text.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

engine::GameObject* VFX::ShowTip(const std::string& text, engine::Vec3 worldPoint) {
    UIRoot* ui = UIRoot::Inst();
    engine::GameObject* tip = Spawn("UITip", ui ? ui->RootTra() : nullptr);
    if (!tip) return nullptr;
    if (engine::GameObject* label = tip->FindChecked("Tip/Text")) {
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
    }
    if (ui) tip->GetTransform().SetPosition(ui->GetUIPos(worldPoint));
    return tip;
}

} // namespace seatwise
