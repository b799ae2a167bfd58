#pragma once
// Fixed numbers and texts of the game. The advert SDK's account values belong
// to the publisher, so they are settings ("ads.AppId", "ads.AppKey",
// "ads.RewardedVideoID"), taken once at start-up by UseSettings; until then
// they are empty and the advert SDK must refuse to start.
#include <cstdint>
#include <string>
#include <string_view>

namespace seatwise {

class Settings;

class Const {
public:
    static constexpr std::int32_t MaxBaconNum = 3;        // energy cap of the time refill
    static constexpr std::int32_t BaconRefreshTime = 600; // seconds of game time per energy unit
    static constexpr float PersonOffset = 3.0f;           // finger-to-dragged-person distance, world units
    static constexpr std::int32_t SeatLayer = 64;         // layer mask of seats (layer 6)
    static constexpr std::string_view ShareRewardKey = "ShareReward";  // + "1".."3"
    static constexpr std::string_view WeekBoxReward = "WeekBoxReward"; // + "1".."3"
    static constexpr std::string_view InterstitialID = "";             // no interstitial adverts configured
    static constexpr std::string_view BannerID = "";                   // no banner adverts configured

    static const std::string& AppId();
    static const std::string& AppKey();
    static const std::string& RewardedVideoID();

    // Takes the three account values from the settings; logs a warning for a
    // value that is missing or not of the length the SDK account uses.
    static void UseSettings(const Settings& settings);
};

} // namespace seatwise
