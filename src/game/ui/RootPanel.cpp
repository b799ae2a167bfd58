/*
 * Finds the close button and scroll content in Awake, wires the button in Init and unwires it in
 * Close with the listener id that Init stored; a press closes the panel through UIRoot.
 */
#include "game/ui/RootPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void Root::Awake() {
    const PanelChildren c = Children();
    closeBtn_ = c.Get<engine::Button>("Close");
    content_ = c.Object("Scroll View/Viewport/Content");
}

void Root::Init() {
    BasePanel::Init();
    closeListener_ = Wire(closeBtn_.Get(), &Root::CloseBtnCB);
}

void Root::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<Root>(true);
}

void Root::Close() {
    BasePanel::Close();
    Unwire(closeBtn_.Get(), closeListener_);
}

} // namespace seatwise
