/*
 * Spreads a list of amounts over two rows of text objects that the prefab already holds. Awake
 * collects the rows and the texts; both RefreshData overloads hand over to Place, which fills the
 * texts by index and moves the shown ones into a row.
 */
#include "game/ui/CurrencyTip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "game/ui/PanelChildren.h"
#include "game/util/EngineExtension.h"
#include <string>

namespace seatwise {

engine::GameObject* CurrencyTip::Group(int index) const {
    return index >= 0 && index < 2 ? groups_[index].Get() : nullptr;
}

void CurrencyTip::Awake() {
    engine::GameObject* self = GetGameObject();
    PanelChildren c(*self, kTypeName);
    groups_[0] = c.Object("Group1");
    groups_[1] = c.Object("Group2");
    for (engine::Text* text : self->GetComponentsInChildren<engine::Text>(true))
        currents_.emplace_back(text);
}

void CurrencyTip::OnEnable() {
    StartRoutine(RebuildNextFrame());
}

void CurrencyTip::RefreshData(const std::vector<int>& values) {
    Place(values, 0, false);
}

void CurrencyTip::RefreshData(const std::vector<int>& values, int extraMeat) {
    Place(values, extraMeat, true);
}

void CurrencyTip::Place(const std::vector<int>& values, int extraMeat, bool formatted) {
    engine::GameObject* self = GetGameObject();
    // The texts leave the rows first, because the row choice below counts the children of the
    // first group; those left from the last call would make it look full.
    for (auto& ref : currents_) {
        if (auto* t = ref.Get()) t->GetGameObject()->SetParent(self, false);
    }
    for (std::size_t i = 0; i < values.size() && i < currents_.size(); ++i) {
        engine::Text* text = currents_[i].Get();
        if (!text) continue;
        engine::GameObject* object = text->GetGameObject();
        if (values[i] <= 0) {
            object->SetActive(false);
            continue;
        }
        object->SetActive(true);
        std::string shown =
            formatted ? EngineExtension::ToNumString(values[i], 0) : std::to_string(values[i]);
        // The extra belongs to index 0, so it is not shown when the first value is hidden.
        if (formatted && i == 0 && extraMeat != 0) {
            shown += "<color=#00ff00>(+" + EngineExtension::ToNumString(extraMeat, 0) + ")</color>";
        }
        text->SetText(shown);
        engine::GameObject* first = groups_[0].Get();
        // With LineNum 2 and values 5, 0, 7, 9, the first row takes 5 and 7, the 0 uses no place,
        // and 9 goes to the second row.
        engine::GameObject* target =
            first && static_cast<int>(first->ChildCount()) < LineNum ? first : groups_[1].Get();
        if (target) object->SetParent(target, false);
    }
    // An inactive tip skips this, as OnEnable starts the same rebuild later.
    if (IsActiveAndEnabled()) StartRoutine(RebuildNextFrame());
}

engine::Routine CurrencyTip::RebuildNextFrame() {
    co_await engine::NextFrame{};
    for (auto& group : groups_) {
        if (engine::GameObject* g = group.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*g);
    }
}

} // namespace seatwise
