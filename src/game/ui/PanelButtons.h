#pragma once
// The click and toggle listeners a panel wires when it opens and removes when it
// closes. Each listener is owned by the panel, so a click that arrives after
// the panel is gone runs nothing.
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Component;
class Toggle;
} // namespace engine

namespace seatwise {

class PanelButtons {
public:
    // Nothing for a null button (its absence is already logged by the panel's lookup).
    void Add(engine::Button* button, std::function<void()> action, engine::Component& owner);
    void Add(engine::Toggle* toggle, std::function<void(bool)> action, engine::Component& owner);
    void Clear();

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> buttons_;
    std::vector<std::pair<engine::Ref<engine::Toggle>, engine::ListenerId>> toggles_;
};

} // namespace seatwise
