/*
 * Runs the shared part of the energy pop-ups: an advert button that pays 30 energy, and a back
 * button. Awake looks up the children under the type name the concrete panel gave, Init binds the
 * two buttons, and Close unbinds them. A press asks for the advert; its answer arrives in a
 * callback that credits the energy and then closes through the concrete panel's CloseBtnCB.
 */
#include "game/screens/energy/BaconPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/screens/ad/ADButton.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/PanelChildren.h"

namespace seatwise {

void BaconPanel::Awake() {
    PanelChildren c(*GetGameObject(), typeName_);
    rootImg_ = c.Get<engine::Image>("Root");
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    nameTmp_ = c.Get<engine::Text>("Root/Name");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    infoTmp_ = c.Get<engine::Text>("Root/Info");
}

void BaconPanel::Init() {
    PopupPanel::Init();
    buttons_.Add(
        adButtonBtn_.Get(), [this] { ADButtonBtnCB(); }, *this);
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
}

void BaconPanel::ADButtonBtnCB() {
    engine::Button* adButton = adButtonBtn_.Get();
    ADButton* advert = adButton ? adButton->GetGameObject()->GetComponent<ADButton>() : nullptr;
    if (!advert) {
        engine::LogError("{}: \"Root/ADButton\" has no ADButton; no advert asked", typeName_);
        return;
    }
    // The answer can come after the panel or its button is destroyed, so the callback holds Refs
    // and tests them instead of keeping raw pointers.
    engine::Ref<BaconPanel> self(this);
    engine::Ref<ADButton> button(advert);
    advert->ShowRewardAD(placement_, [self, button](bool granted) {
        BaconPanel* panel = self.Get();
        if (!granted || !panel) {
            // The panel stays; its button looks again (a failed ticket-less request raises no state event).
            if (ADButton* b = button.Get()) b->ChackBtnState();
            return;
        }
        engine::Button* source = panel->adButtonBtn_.Get();
        const engine::Vec3 from = source ? source->GetTransform()->Position() : engine::Vec3{};
        if (CurrencyBar* bar = CurrencyBar::Current()) {
            // The home panel lands the credit with its icons, also if this panel closes first.
            bar->ShowCurrency(CurrencyType::Coin, from, kNum, kIconCount);
        } else if (WorldModel* world = DataContral::CurrentWorld()) {
            // With no currency bar the 30 goes straight into the world; only one of the two
            // branches may credit.
            world->SetCurrency(CurrencyType::Coin, std::int32_t{kNum});
        }
        // CloseBtnCB and not BackBtnCB: in BaconEmptyPanel the latter also leaves the level, so a
        // granted advert keeps the player there.
        panel->CloseBtnCB();
    });
}

void BaconPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
