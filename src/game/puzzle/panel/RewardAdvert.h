#pragma once
// How the level's panels ask for a rewarded advert: through the advert
// button (ADButton) on the tapped button, which shows the advert, keeps the
// button unclickable while the request is open and reports whether the
// reward was earned. A button without one is a content error: it is logged
// and the request goes to the advert facade directly, so the player is never
// left without an answer and nothing is paid for an advert not watched.
#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace seatwise {

class RewardAdvert {
public:
    // `placement` is sent in lower case; `cb` gets true when the reward was earned.
    static void Show(const std::string& placement, engine::Button* button, std::function<void(bool)> cb);
    // Offers an interstitial advert (the facade decides whether one shows).
    static void OfferInterstitial();
};

} // namespace seatwise
