#pragma once
// The minimal panel "Root": a name, an info text, a scroll list and a close button.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "game/ui/BasePanel.h"

namespace seatwise {

class Root : public engine::Cloneable<Root, BasePanel> {
public:
    static constexpr const char* kTypeName = "Root";
    Root() = default;
    Root(const Root& other) : engine::Cloneable<Root, BasePanel>(other) {}

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;

    engine::GameObject* ContentTra() const { return content_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::GameObject> content_;
    engine::ListenerId closeListener_ = 0;
};

} // namespace seatwise
