/*
 * Keeps the look and clickability of an advert button in step with the ticket count and the advert
 * service, and forwards requests for an advert to that service. Enabling, starting and the
 * readiness event all lead to ChackBtnState, which reads both sources afresh and remembers
 * nothing.
 */
#include "game/screens/ad/ADButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/CurrencyType.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/sdk/SDKManager.h"
#include "game/ui/PanelChildren.h"

#include <algorithm>
#include <cctype>

namespace seatwise {

void ADButton::Awake() {
    engine::GameObject& self = *GetGameObject();
    btn_ = self.GetComponent<engine::Button>();
    if (!btn_) engine::LogError("ADButton on \"{}\": no button on the same object", self.Name());
    PanelChildren c(self, kTypeName);
    active_ = c.Object("Active");
    unActive_ = c.Object("UnActive");
    adTicket_ = c.Object("ADTicket");
}

// Adding and removing both build their listener here, so that they describe the same binding.
EvtListener ADButton::Listener() {
    return EvtListener::Bind(this, &ADButton::OnRewardADStateChange, life_);
}

void ADButton::OnEnable() {
    ChackBtnState();
}

void ADButton::Start() {
    EvtDispatcher::AddListener(Events::OnRewardADStateChange, Listener());
    subscribed_ = true;
    ChackBtnState();
}

void ADButton::OnDestroy() {
    // An object destroyed before its Start never subscribed, so there is nothing to remove.
    if (subscribed_) EvtDispatcher::RemoveListener(Events::OnRewardADStateChange, Listener());
    subscribed_ = false;
}

void ADButton::OnRewardADStateChange(const EvtArgs&) {
    ChackBtnState();
}

void ADButton::ChackBtnState() {
    WorldModel* world = DataContral::CurrentWorld();
    // Tickets take precedence: with at least one, the button is clickable even when no advert is
    // ready.
    if (world && world->GetCurrency(CurrencyType::ADTicket) > 0) {
        if (engine::Button* button = btn_.Get()) button->SetInteractable(true);
        SetActive(active_, false);
        SetActive(unActive_, false);
        SetActive(adTicket_, true);
        return;
    }
    SDKManager* sdk = SDKManager::Inst();
    // Without a running service the advert counts as not ready.
    const bool ready = sdk && sdk->IsRewardADReady();
    if (engine::Button* button = btn_.Get()) button->SetInteractable(ready);
    SetActive(active_, ready);
    SetActive(unActive_, !ready);
    SetActive(adTicket_, false);
}

void ADButton::ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb) {
    std::string placement = evtName;
    // std::tolower is undefined for negative values, hence the unsigned char. "Box_A" becomes
    // "box_a".
    std::transform(placement.begin(), placement.end(), placement.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // Blocks a second tap while the request is under way.
    if (engine::Button* button = btn_.Get()) button->SetInteractable(false);
    // Wraps the callback so that an empty one can be passed by the caller.
    auto result = [cb = std::move(cb)](bool granted) {
        if (cb) cb(granted);
    };
    SDKManager* sdk = SDKManager::Inst();
    if (!sdk) {
        engine::LogWarning("rewarded advert \"{}\": no advert facade is running; not granted", placement);
        result(false);
        // No request was sent, so the look is restored here without waiting for an event.
        ChackBtnState();
        return;
    }
    sdk->ShowRewardAD(placement, std::move(result));
}

} // namespace seatwise
