#include "game/puzzle/panel/RewardAdvert.h"

#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/ui/widgets/Button.h"
#include "game/sdk/SDKManager.h"

#include <algorithm>
#include <cctype>

namespace seatwise {
namespace {

template <typename S>
concept OffersRewardAD = requires(S& sdk, const std::string& placement, std::function<void(bool)> cb) {
    sdk.ShowRewardAD(placement, cb);
};

// A template so the facade's call is only compiled once the facade has it.
template <typename S> void AskFacade(S* sdk, const std::string& placement, std::function<void(bool)> cb) {
    if constexpr (OffersRewardAD<S>) {
        if (sdk) {
            sdk->ShowRewardAD(placement, std::move(cb));
            return;
        }
        engine::LogWarning("rewarded advert \"{}\": no advert facade is running; not granted", placement);
    } else {
        engine::LogWarning("rewarded advert \"{}\": the advert flow is not built yet; not granted", placement);
    }
    cb(false);
}

template <typename S>
concept OffersInterstitial = requires(S& sdk) { sdk.TryShowInterstitialAD(); };

template <typename S> void OfferInterstitialOf(S* sdk) {
    if constexpr (OffersInterstitial<S>) {
        if (sdk) sdk->TryShowInterstitialAD();
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void RewardAdvert::OfferInterstitial() { OfferInterstitialOf(SDKManager::Inst()); }

void RewardAdvert::SetHandler(Handler handler) { handler_ = std::move(handler); }

void RewardAdvert::Show(const std::string& placement, engine::Button* button, std::function<void(bool)> cb) {
    engine::Ref<engine::Button> asked(button);
    if (button) button->SetInteractable(false);
    Request(Lower(placement), [asked, cb = std::move(cb)](bool granted) {
        if (auto* b = asked.Get()) b->SetInteractable(true);
        if (cb) cb(granted);
    });
}

void RewardAdvert::Request(const std::string& placement, std::function<void(bool)> cb) {
    if (handler_) {
        handler_(placement, std::move(cb));
        return;
    }
    AskFacade(SDKManager::Inst(), placement, std::move(cb));
}

} // namespace seatwise
