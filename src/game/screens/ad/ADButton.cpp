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
namespace {

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

void ADButton::Awake() {
    engine::GameObject& self = *GetGameObject();
    Btn = self.GetComponent<engine::Button>();
    if (!Btn) engine::LogError("ADButton on \"{}\": no button on the same object", self.Name());
    PanelChildren c(self, kTypeName);
    Active = c.Object("Active");
    UnActive = c.Object("UnActive");
    ADTicket = c.Object("ADTicket");
}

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
    if (subscribed_) EvtDispatcher::RemoveListener(Events::OnRewardADStateChange, Listener());
    subscribed_ = false;
}

void ADButton::OnRewardADStateChange(const EvtArgs&) {
    ChackBtnState();
}

void ADButton::ChackBtnState() {
    WorldModel* world = DataContral::CurrentWorld();
    if (world && world->GetCurrency(CurrencyType::ADTicket) > 0) {
        if (Btn) Btn->SetInteractable(true);
        Show(Active, false);
        Show(UnActive, false);
        Show(ADTicket, true);
        return;
    }
    SDKManager* sdk = SDKManager::Inst();
    const bool ready = sdk && sdk->IsRewardADReady();
    if (Btn) Btn->SetInteractable(ready);
    Show(Active, ready);
    Show(UnActive, !ready);
    Show(ADTicket, false);
}

void ADButton::ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb) {
    std::string placement = evtName;
    std::transform(placement.begin(), placement.end(), placement.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (Btn) Btn->SetInteractable(false);
    auto result = [cb = std::move(cb)](bool granted) {
        if (cb) cb(granted);
    };
    SDKManager* sdk = SDKManager::Inst();
    if (!sdk) {
        engine::LogWarning("rewarded advert \"{}\": no advert facade is running; not granted", placement);
        result(false);
        ChackBtnState();
        return;
    }
    sdk->ShowRewardAD(placement, std::move(result));
}

} // namespace seatwise
