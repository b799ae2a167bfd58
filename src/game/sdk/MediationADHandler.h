#pragma once
// The advert handler over an advert network (AdNetwork). The network is the
// shipped local one unless a test or platform build hands in another
// (UseNetwork before Init). Its reports may come from any thread: they are
// queued and handled here on the main thread, in Update.
#include "engine/core/Cloneable.h"
#include "game/sdk/AdNetwork.h"
#include "game/sdk/BaseADHandler.h"
#include "game/sdk/LocalAdNetwork.h"
#include "game/sdk/MainThreadQueue.h"

#include <functional>
#include <memory>
#include <string>

namespace seatwise {

class MediationADHandler : public engine::Cloneable<MediationADHandler, BaseADHandler> {
public:
    static constexpr const char* kTypeName = "MediationADHandler";

    // The network's initialisation listener.
    class InitListener : public AdNetwork::InitListener {
    public:
        std::function<void(bool)> InitCB;
        void initSuccess() override;
        void initFail(const std::string& message) override;
    };

    MediationADHandler() = default;
    // A copy gets its own network when it is initialised.
    MediationADHandler(const MediationADHandler& other)
        : engine::Cloneable<MediationADHandler, BaseADHandler>(other) {}

    // Options of the local network made by Init when no network was handed in.
    static void UseLocalOptions(LocalAdNetwork::Options options) { localOptions_ = options; }
    static const LocalAdNetwork::Options& LocalOptions() { return localOptions_; }
    // Hands in the network to drive; only before Init.
    void UseNetwork(std::unique_ptr<AdNetwork> network);
    AdNetwork* Network() const { return network_.get(); }

    void Init() override;
    void LoadAD() override;
    void ShowVideo(const std::string& evtName, std::function<void(bool)> cb) override;
    bool IsRewardADReady() const override;
    void ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb) override;
    bool IsInterstitialReady() const override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    // The network's rewarded-video reports, on the main thread.
    void onRewardAdLoad(const std::string& placementId);
    void onRewardAdLoadFail(const std::string& placementId, const std::string& message);
    void onRewardAdClick(const std::string& placementId);
    void onRewardAdReward(const std::string& placementId);
    void onRewardAdVideoClosedEvent(const std::string& placementId);

protected:
    void Update() override;
    void OnDestroy() override;
    bool IsServiceReachable() const override { return network_ && network_->IsReachable(); }

private:
    class VideoEvents;
    void InitResult(bool ok);

    static inline LocalAdNetwork::Options localOptions_;
    std::unique_ptr<AdNetwork> network_;
    std::shared_ptr<MainThreadQueue> calls_ = std::make_shared<MainThreadQueue>();
    bool initStarted_ = false;
};

} // namespace seatwise
