/*
 * Routes an advert request to the ADButton on the tapped button or, without one, straight to the
 * SDKManager facade. On the direct path the button is locked until the answer arrives, and the
 * caller's callback then receives whether the reward was granted.
 */
#include "game/puzzle/panel/RewardAdvert.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/ui/widgets/Button.h"
#include "game/screens/ad/ADButton.h"
#include "game/sdk/SDKManager.h"

#include <algorithm>
#include <cctype>

namespace seatwise {
namespace {

// tolower is undefined for negative char values, so each byte goes in as unsigned char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void AskFacade(const std::string& placement, engine::Button* button, std::function<void(bool)> cb) {
    SDKManager* sdk = SDKManager::Inst();
    if (!sdk) {
        engine::LogWarning("rewarded advert \"{}\": no advert facade is running; not granted", placement);
        cb(false);
        return;
    }
    // Held as a Ref because the button may be destroyed before the advert answers.
    engine::Ref<engine::Button> asked(button);
    if (button) button->SetInteractable(false); // one request per tap
    sdk->ShowRewardAD(Lower(placement), [asked, cb = std::move(cb)](bool granted) {
        if (auto* b = asked.Get()) b->SetInteractable(true);
        cb(granted);
    });
}

} // namespace

void RewardAdvert::Show(const std::string& placement, engine::Button* button, std::function<void(bool)> cb) {
    // An empty callback becomes a no-op, so later code can call it without a check.
    if (!cb) cb = [](bool) {};
    ADButton* advert = button ? button->GetGameObject()->GetComponent<ADButton>() : nullptr;
    if (advert) {
        advert->ShowRewardAD(placement, std::move(cb));
        return;
    }
    engine::LogError("rewarded advert \"{}\": the button has no ADButton; asking the facade directly",
                     placement);
    AskFacade(placement, button, std::move(cb));
}

void RewardAdvert::OfferInterstitial() {
    if (SDKManager* sdk = SDKManager::Inst()) sdk->TryShowInterstitialAD();
}

} // namespace seatwise
