#pragma once
// The tap catcher of a tap step: a full-screen, see-through touch target over
// everything. A tap that lands on the stored target (anything under the
// finger, at any depth, that is the target or inside it) is sent on to the
// target as the same click, so the control reacts as if tapped directly, and
// then the callback runs once. A tap anywhere else does nothing.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"

#include <functional>

namespace seatwise {

class EventPermeate : public engine::Cloneable<EventPermeate>, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "EventPermeate";

    void SetTarget(engine::GameObject* object, std::function<void()> callback);
    void OnPointerClick(engine::PointerEventData& data) override;

    engine::GameObject* Target() const { return target.Get(); }

    engine::Ref<engine::GameObject> target;
    std::function<void()> ClickCB;
};

} // namespace seatwise
