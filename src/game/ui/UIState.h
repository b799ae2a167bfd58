#pragma once
// A hover flag: true when the pointer enters the object, false one frame after it leaves.
#include "engine/core/Cloneable.h"
#include "engine/ui/events/EventHandlers.h"

namespace seatwise {

class UIState : public engine::Cloneable<UIState>,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler {
public:
    static constexpr const char* kTypeName = "UIState";
    UIState() = default;
    bool IsFocuse = false;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

private:
    unsigned exits_ = 0;
};

} // namespace seatwise
