/*
 * Keeps a price label and a button's clickable state in step with the player's currency. Start,
 * both setters and the currency event lead to RefreshUI, which asks the current world afresh and
 * stores no result. A click only subtracts the amount; the repaint after it depends on the
 * OnCurrencyChange event.
 */
#include "game/screens/ad/BaseBuyButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/ui/PanelChildren.h"
#include "game/util/EngineExtension.h"

#include <any>

namespace seatwise {

void BaseBuyButton::Awake() {
    engine::GameObject& self = *GetGameObject();
    btn_ = self.GetComponent<engine::Button>();
    if (!btn_) engine::LogError("BaseBuyButton on \"{}\": no button on the same object", self.Name());
    numTmp_ = PanelChildren(self, kTypeName).Get<engine::Text>("Num");
    EvtDispatcher::AddListener(Events::OnCurrencyChange, Listener());
    if (engine::Button* button = btn_.Get())
        clickId_ = button->OnClick().AddListener([this] { BtnCB(); }, engine::Ref<engine::Component>(this));
}

// A button placed with its settings shows them from its first frame.
void BaseBuyButton::Start() {
    RefreshUI();
}

void BaseBuyButton::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, Listener());
    if (engine::Button* button = btn_.Get(); button && clickId_) button->OnClick().RemoveListener(clickId_);
    clickId_ = 0;
}

// Awake and OnDestroy both build the binding here, so the one removed names the same object,
// method and life as the one added.
EvtListener BaseBuyButton::Listener() {
    return EvtListener::Bind(this, &BaseBuyButton::OnCurrencyChange, life_);
}

void BaseBuyButton::SetConsoume(CurrencyType type, float num) {
    currencyType = type;
    Num = num;
    RefreshUI();
}

void BaseBuyButton::AddCustomState(std::function<bool()> state) {
    CustomState = std::move(state);
    RefreshUI();
}

void BaseBuyButton::RefreshUI() {
    if (engine::Text* text = numTmp_.Get()) text->SetText(EngineExtension::ToNumString(Num, 0));
    WorldModel* world = DataContral::CurrentWorld();
    // The extra condition is only asked while the currency is enough.
    const bool clickable =
        world && world->IsCurrencyEnough(currencyType, Num) && (!CustomState || CustomState());
    if (engine::Button* button = btn_.Get()) button->SetInteractable(clickable);
}

void BaseBuyButton::BtnCB() {
    // The amount goes in negated: a Num of 30 passes -30. Affordability is decided in RefreshUI
    // and is not tested again here.
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(currencyType, -Num);
}

void BaseBuyButton::OnCurrencyChange(const EvtArgs& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so an argument
    // of a different type is ignored.
    const auto* type = std::any_cast<CurrencyType>(&args[0]);
    if (type && *type == currencyType) RefreshUI();
}

} // namespace seatwise
