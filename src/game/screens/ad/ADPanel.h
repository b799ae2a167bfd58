#pragma once
// The waiting panel that covers the screen from an advert request until its
// result is known (prefab "UI/ADPanel"). It takes every tap meanwhile and has
// no behaviour of its own; the advert facade opens and closes it.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class GameObject;
}

namespace seatwise {

class ADPanel : public engine::Cloneable<ADPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "ADPanel";

    ADPanel() = default;
    ADPanel(const ADPanel& other) : engine::Cloneable<ADPanel, BasePanel>(other) {}

    void CloseBtnCB() override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> rootTra_;
};

} // namespace seatwise
