#pragma once
// The advert network shipped with the game: no service, no connection. After
// initialising it keeps one rewarded video "loaded" per placement (after a
// load delay, with a fill rate), shows it as a full-screen house advert for
// the game itself (HouseAdvert) with a countdown and a close button, reports
// the reward when the countdown ends and a close without reward when closed
// early, then loads the next one. Timing runs on real seconds from Update.
//
// Settings ("ads.local.*"): FillRate (0..1, share of loads that fill),
// LoadDelay and RetryDelay (seconds before a load ends / after a failed one),
// Length (seconds the advert runs before it pays), AutoClose (close by itself
// once it has paid; for unattended runs).
#include "engine/platform/Random.h"
#include "game/sdk/AdNetwork.h"

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace seatwise {

class HouseAdvert;
class Settings;

class LocalAdNetwork : public AdNetwork {
public:
    struct Options {
        double FillRate = 1.0;
        double LoadDelay = 2.0;
        double RetryDelay = 5.0;
        double Length = 15.0;
        bool AutoClose = false;

        // Values out of range are logged and replaced by the defaults above.
        static Options FromSettings(const Settings& settings);
    };

    explicit LocalAdNetwork(Options options, std::uint64_t seed = 0xAD5EA7);
    ~LocalAdNetwork() override;

    void SetDebugLog(bool on) override { debugLog_ = on; }
    void Initialise(const std::string& appId, const std::string& appKey,
                    std::shared_ptr<InitListener> listener) override;
    void SetRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener) override;
    void AutoLoadRewardedVideo(const std::vector<std::string>& placementIds) override;
    bool IsRewardedVideoReady(const std::string& placementId) const override;
    void ShowRewardedVideo(const std::string& placementId) override;

    // A house network has no interstitials or banners: never ready, shows nothing.
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string& placementId) override;
    void LoadBanner(const std::string& placementId) override;
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}

    bool IsReachable() const override { return true; }
    void Update(double realSeconds) override;

    // The advert on screen closes (its close button); no reward unless the countdown ended.
    void CloseAdvert();
    // The advert on screen, or null.
    HouseAdvert* ShownAdvert() const;
    const Options& GetOptions() const { return options_; }

private:
    enum class SlotState { Loading, Ready, Showing };
    struct Slot {
        SlotState state = SlotState::Loading;
        double timer = 0.0;    // Loading: seconds until the load ends; Showing: seconds until the reward
        bool rewarded = false; // Showing: the reward has been reported
    };
    enum class InitState { None, Pending, Done, Failed };

    void FinishInit();
    void UpdateSlot(const std::string& id, Slot& slot, double realSeconds);
    void EndLoad(const std::string& id, Slot& slot);
    void Pay(const std::string& id, Slot& slot);
    void Log(std::string_view what, const std::string& id) const;

    Options options_;
    engine::Random random_;
    bool debugLog_ = false;
    InitState init_ = InitState::None;
    std::string initError_;
    std::shared_ptr<InitListener> initListener_;
    std::shared_ptr<RewardedVideoListener> listener_;
    std::map<std::string, Slot> slots_;
    std::string showing_; // placement id of the advert on screen; empty when none
    engine::Ref<HouseAdvert> view_;
    // Callbacks given to the view hold this weakly: the view may outlive the network.
    std::shared_ptr<LocalAdNetwork*> self_;
};

} // namespace seatwise
