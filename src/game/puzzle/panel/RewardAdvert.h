#pragma once
// How the level's panels ask for a rewarded advert. The request goes to the
// advert facade (SDKManager::ShowRewardAD) as soon as the facade offers it;
// until then the request is logged and answered "not granted", so no panel
// ever pays for an advert nobody watched. The button that asked is made
// unclickable while the request is open, so a second tap cannot ask twice.
#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace seatwise {

class RewardAdvert {
public:
    using Handler = std::function<void(const std::string& placement, std::function<void(bool)> cb)>;

    // `placement` is sent in lower case; `cb` gets true when the reward was earned.
    static void Show(const std::string& placement, engine::Button* button, std::function<void(bool)> cb);

    // Offers an interstitial advert where the facade has one (SDKManager::TryShowInterstitialAD).
    static void OfferInterstitial();

    // Replaces the facade (tests: instant or refused adverts); an empty handler restores it.
    static void SetHandler(Handler handler);

private:
    static void Request(const std::string& placement, std::function<void(bool)> cb);
    static inline Handler handler_;
};

} // namespace seatwise
