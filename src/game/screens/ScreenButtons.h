#pragma once
// The click listeners a screen wired, so that its Close can take every one of
// them off again (buttons that are gone by then are skipped).
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/BasePanel.h"

#include <functional>
#include <utility>
#include <vector>

namespace seatwise {

class ScreenButtons {
public:
    // Nothing for a missing button (its lookup already reported it).
    void Add(BasePanel& panel, engine::Button* button, std::function<void()> action) {
        if (!button) return;
        // Owned by the panel: a listener of a destroyed panel is never called.
        const engine::ListenerId id =
            button->OnClick().AddListener(std::move(action), engine::Ref<engine::Component>(&panel));
        listeners_.emplace_back(engine::Ref<engine::Button>(button), id);
    }
    void RemoveAll() {
        for (auto& [button, id] : listeners_)
            BasePanel::Unwire(button.Get(), id);
        listeners_.clear();
    }

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners_;
};

} // namespace seatwise
