/*
 * Keeps each listener it adds as a widget Ref paired with the listener's id, so Clear can take off
 * exactly those and leave listeners added elsewhere in place.
 */
#include "game/ui/PanelButtons.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

namespace seatwise {

void PanelButtons::Add(engine::Button* button, std::function<void()> action, engine::Component& owner) {
    if (!button) return;
    const engine::ListenerId id =
        button->OnClick().AddListener(std::move(action), engine::Ref<engine::Component>(&owner));
    buttons_.emplace_back(engine::Ref<engine::Button>(button), id);
}

void PanelButtons::Add(engine::Toggle* toggle, std::function<void(bool)> action, engine::Component& owner) {
    if (!toggle) return;
    const engine::ListenerId id =
        toggle->OnValueChanged().AddListener(std::move(action), engine::Ref<engine::Component>(&owner));
    toggles_.emplace_back(engine::Ref<engine::Toggle>(toggle), id);
}

void PanelButtons::Clear() {
    // A widget destroyed before the panel closes reads null here and is passed over.
    for (auto& [button, id] : buttons_)
        if (auto* b = button.Get()) b->OnClick().RemoveListener(id);
    for (auto& [toggle, id] : toggles_)
        if (auto* t = toggle.Get()) t->OnValueChanged().RemoveListener(id);
    // Emptying the lists makes a second Clear do nothing and lets the panel wire again.
    buttons_.clear();
    toggles_.clear();
}

} // namespace seatwise
