#pragma once
// The advert network as the game uses it: start it with the account values,
// let it keep a rewarded video loaded for a placement id, ask whether one is
// ready and show it. Every result comes back later through the listeners,
// possibly on another thread (MediationADHandler moves them to the main one).
// Interstitial and banner calls exist for completeness; nothing requests them.
#include <memory>
#include <string>
#include <vector>

namespace seatwise {

class AdNetwork {
public:
    class InitListener {
    public:
        virtual ~InitListener() = default;
        virtual void initSuccess() = 0;
        virtual void initFail(const std::string& message) = 0;
    };

    // The five rewarded-video reports.
    class RewardedVideoListener {
    public:
        virtual ~RewardedVideoListener() = default;
        virtual void onRewardAdLoad(const std::string& placementId) = 0;
        virtual void onRewardAdLoadFail(const std::string& placementId, const std::string& message) = 0;
        virtual void onRewardAdClick(const std::string& placementId) = 0;
        virtual void onRewardAdReward(const std::string& placementId) = 0;
        virtual void onRewardAdVideoClosedEvent(const std::string& placementId) = 0;
    };

    virtual ~AdNetwork() = default;

    virtual void SetDebugLog(bool on) = 0;
    // Exactly one later initSuccess or initFail.
    virtual void Initialise(const std::string& appId, const std::string& appKey,
                            std::shared_ptr<InitListener> listener) = 0;
    virtual void SetRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener) = 0;
    // Keeps a rewarded video loaded for each id, loading the next one after each show.
    virtual void AutoLoadRewardedVideo(const std::vector<std::string>& placementIds) = 0;
    virtual bool IsRewardedVideoReady(const std::string& placementId) const = 0;
    // Plays the loaded video; reward and close are reported later.
    virtual void ShowRewardedVideo(const std::string& placementId) = 0;

    virtual bool IsInterstitialReady(const std::string& placementId) const = 0;
    virtual void ShowInterstitial(const std::string& placementId) = 0;
    virtual void LoadBanner(const std::string& placementId) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner(const std::string& placementId) = 0;

    // Whether the network can reach its service (a local network needs none).
    virtual bool IsReachable() const = 0;
    // Advances the network's own timers by real seconds; called on the main thread every frame.
    virtual void Update(double realSeconds) = 0;
};

} // namespace seatwise
