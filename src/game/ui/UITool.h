#pragma once
// Plays the press feedback of the pressed button: whenever the primary
// pointer goes down, the object the event system selected for that press
// gets ButtonHelper::Show when it has one. Also the static pointer queries.
#include "engine/core/Cloneable.h"
#include "engine/ui/events/CallbackList.h"

namespace seatwise {

class UITool : public engine::Cloneable<UITool> {
public:
    static constexpr const char* kTypeName = "UITool";
    UITool() = default;
    UITool(const UITool& other) : engine::Cloneable<UITool>(other) {}

    // A selected object exists.
    static bool HasSelectObj();
    // Any current touch (or the mouse) is over an interface object.
    static bool HasFocusedObj();
    static bool IsPointerOverObject(int fingerId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId listener_ = 0;
};

} // namespace seatwise
