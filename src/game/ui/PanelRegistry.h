#pragma once
// Registers a panel type as a prefab component under its type name, so that
// "UI/<Type>" can carry {"type": "<Type>"}. Fields a panel root may set:
// "currentSortLayer" (−1: the manager decides) and, for pop-ups,
// "IsChangeSize".
//
//   RegisterPanel<ShopPanel>();
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ui/PopupPanel.h"
#include <type_traits>

namespace seatwise {

struct PanelFields {
    int currentSortLayer = -1;
    bool IsChangeSize = true;
};

template <typename T> void RegisterPanel() {
    static_assert(std::is_base_of_v<BasePanel, T>, "RegisterPanel needs a BasePanel type");
    engine::ComponentRegistry::Register<PanelFields>(
        T::kTypeName,
        [](engine::FieldReader& r) {
            PanelFields f;
            f.currentSortLayer = r.Int("currentSortLayer", -1);
            if constexpr (std::is_base_of_v<PopupPanel, T>) f.IsChangeSize = r.Bool("IsChangeSize", true);
            return f;
        },
        [](engine::GameObject& object, const PanelFields& f) {
            T* panel = object.AddComponent<T>();
            if (!panel) return;
            panel->currentSortLayer = f.currentSortLayer;
            if constexpr (std::is_base_of_v<PopupPanel, T>) panel->IsChangeSize = f.IsChangeSize;
        });
}

} // namespace seatwise
