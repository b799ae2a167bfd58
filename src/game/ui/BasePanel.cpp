/*
 * Shared behaviour of the screens: canvas order, showing and hiding, saving on close, teardown and
 * button wiring. Destroy goes through the virtual Close first, so a subclass can unwire its
 * buttons while the object still exists. WireButton and Unwire pair up through a listener id,
 * where 0 means nothing is wired.
 */
#include "game/ui/BasePanel.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/ui/ButtonHelper.h"
#include "game/ui/UIRoot.h"
#include "game/util/EngineExtension.h"

namespace seatwise {

void BasePanel::SetCurrentSortLayer(int l) {
    currentSortLayer = l;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(l);
}

void BasePanel::Start() {
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(true);
}

void BasePanel::Init() {
    // A tutorial overlay opened earlier stays above every panel opened after it.
    UIRoot* ui = UIRoot::Inst();
    if (!ui) return;
    if (BasePanel* tutorial = ui->GetPanelByName("TutorialPanel"); tutorial && tutorial != this) {
        // Sibling order only counts among children of one parent, so the overlay is moved only
        // while it sits directly under the root that holds the panels.
        if (engine::GameObject* object = tutorial->GetGameObject();
            object && object->Parent() == ui->RootTra()) {
            object->SetAsLastSibling();
        }
    }
}

void BasePanel::Close() {
    DataContral::SaveData();
}

void BasePanel::Destroy() {
    // The object is destroyed below, so this reference keeps the panel itself alive until the
    // function returns.
    auto keep = shared_from_this();
    Close();
    if (engine::GameObject* object = GetGameObject()) {
        // Hidden at once so the frame that closes it no longer draws it or lets it take taps.
        object->SetActive(false);
        engine::Destroy(object);
    }
}

void BasePanel::Hide() {
    if (engine::GameObject* object = GetGameObject()) object->SetActive(false);
}

void BasePanel::Show() {
    if (engine::GameObject* object = GetGameObject()) object->SetActive(true);
}

void BasePanel::ButtonAdd() {
    engine::GameObject* self = GetGameObject();
    if (!self) return;
    EngineExtension::IterateObject(self, [self](engine::GameObject& object) {
        // Objects that already carry a ButtonHelper are passed over, so calling this again adds no
        // second one.
        if (!object.GetComponent<engine::Button>() || object.GetComponent<ButtonHelper>()) return;
        if (object.Name() == "BackGround") return;
        object.AddComponent<ButtonHelper>();
        engine::LogInfo("{}---{}", self->Name(), object.Name());
    });
}

PanelChildren BasePanel::Children() const {
    return PanelChildren(*GetGameObject(), panelTypeName_);
}

} // namespace seatwise

namespace seatwise {

engine::ListenerId BasePanel::WireButton(engine::Button* button, std::function<void()> action) {
    if (!button) return 0;
    return button->OnClick().AddListener(std::move(action), engine::Ref<engine::Component>(this));
}

void BasePanel::Unwire(engine::Button* button, engine::ListenerId& id) {
    if (button && id) button->OnClick().RemoveListener(id);
    // Cleared even when the button is gone, so a second call with the same id does nothing.
    id = 0;
}

} // namespace seatwise
