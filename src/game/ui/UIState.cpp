#include "game/ui/UIState.h"
#include "engine/core/Ref.h"
#include "game/util/ToolManager.h"

namespace seatwise {

void UIState::OnPointerEnter(engine::PointerEventData&) {
    IsFocuse = true;
    ++exits_; // a pending leave from before this entry no longer applies
}

void UIState::OnPointerExit(engine::PointerEventData&) {
    const unsigned exit = ++exits_;
    engine::Ref<UIState> self(this);
    ToolManager::DoAction([self, exit] {
        if (auto* s = self.Get(); s && s->exits_ == exit) s->IsFocuse = false;
    });
}

} // namespace seatwise
