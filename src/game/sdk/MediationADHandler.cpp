/*
 * Joins an AdNetwork to the callbacks kept by the base handler. Init starts the network, and its
 * answer and later video reports become calls on calls_, which Update drains on the main thread. A
 * successful start leads through InitResult to LoadAD, which installs the listener and asks for
 * videos. From then on ShowVideo and ShowInterstitial either pass a request to the network or
 * settle it with false when nothing is ready.
 */
#include "game/sdk/MediationADHandler.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/config/Const.h"
#include "game/startup/EvtDispatcher.h"

namespace seatwise {

// Forwards the network's reports to the handler through the main-thread queue. It holds
// the handler weakly: a report that arrives after the handler is gone is dropped.
class MediationADHandler::VideoEvents : public AdNetwork::RewardedVideoListener {
public:
    VideoEvents(std::shared_ptr<MainThreadQueue> calls, engine::Ref<MediationADHandler> handler)
        : calls_(std::move(calls)), handler_(std::move(handler)) {}

    void onRewardAdLoad(const std::string& id) override {
        Post([id](MediationADHandler& h) { h.onRewardAdLoad(id); });
    }
    void onRewardAdLoadFail(const std::string& id, const std::string& message) override {
        Post([id, message](MediationADHandler& h) { h.onRewardAdLoadFail(id, message); });
    }
    void onRewardAdClick(const std::string& id) override {
        Post([id](MediationADHandler& h) { h.onRewardAdClick(id); });
    }
    void onRewardAdReward(const std::string& id) override {
        Post([id](MediationADHandler& h) { h.onRewardAdReward(id); });
    }
    void onRewardAdVideoClosedEvent(const std::string& id) override {
        Post([id](MediationADHandler& h) { h.onRewardAdVideoClosedEvent(id); });
    }

private:
    template <typename F> void Post(F call) {
        // The queued call owns copies of the report's texts and of the weak handle, so it stays
        // valid after the network's strings and this listener are gone. The handle is resolved
        // when Drain runs the call, not when the report arrives.
        calls_->Post([handler = handler_, call = std::move(call)] {
            if (MediationADHandler* h = handler.Get()) call(*h);
        });
    }
    std::shared_ptr<MainThreadQueue> calls_;
    engine::Ref<MediationADHandler> handler_;
};

void MediationADHandler::InitListener::initSuccess() {
    if (InitCB) InitCB(true);
}

void MediationADHandler::InitListener::initFail(const std::string& message) {
    engine::LogWarning("advert network: initialisation failed: {}", message);
    if (InitCB) InitCB(false);
}

void MediationADHandler::UseNetwork(std::unique_ptr<AdNetwork> network) {
    // A network swapped in after Init would never get Initialise, because Init does its work once
    // per handler.
    if (initStarted_) {
        engine::LogError("advert handler: the network cannot change after Init");
        return;
    }
    network_ = std::move(network);
}

void MediationADHandler::Init() {
    if (initStarted_) {
        engine::LogWarning("advert handler: Init called again; ignored");
        return;
    }
    // Never cleared again, so a failed start cannot be repeated by calling Init a second time.
    initStarted_ = true;
    if (!network_) network_ = std::make_unique<LocalAdNetwork>(localOptions_);
    network_->SetDebugLog(true);
    auto listener = std::make_shared<InitListener>();
    // The answer may come on another thread or from inside Initialise itself. In both cases only
    // the flag is posted and InitResult waits for a Drain. Sharing ownership of the queue keeps it
    // alive for as long as the network holds the listener, even if the handler goes first.
    listener->InitCB = [calls = calls_, self = engine::Ref<MediationADHandler>(this)](bool ok) {
        calls->Post([self, ok] {
            if (MediationADHandler* h = self.Get()) h->InitResult(ok);
        });
    };
    network_->Initialise(Const::AppId(), Const::AppKey(), std::move(listener));
}

void MediationADHandler::InitResult(bool ok) {
    if (!ok) {
        // No retry: adverts stay unavailable for this run and the buttons show it.
        engine::LogWarning("advert network did not start; no adverts this run");
        return;
    }
    InitializeAds();
    LoadAD();
}

void MediationADHandler::LoadAD() {
    BaseADHandler::LoadAD();
    if (!network_) return;
    // The listener is in place before loading is requested, so that a load which ends at once
    // still has somewhere to report.
    network_->SetRewardedVideoListener(
        std::make_shared<VideoEvents>(calls_, engine::Ref<MediationADHandler>(this)));
    network_->AutoLoadRewardedVideo({Const::RewardedVideoID()});
}

void MediationADHandler::ShowVideo(const std::string& evtName, std::function<void(bool)> cb) {
    // The callback goes to the base before readiness is tested, because the not-ready path below
    // also has to answer through ShowADCB.
    BeginVideo(evtName, std::move(cb));
    if (IsRewardADReady()) {
        network_->ShowRewardedVideo(Const::RewardedVideoID());
        return;
    }
    ShowADCB(false);
}

bool MediationADHandler::IsRewardADReady() const {
    return network_ && isInit && network_->IsRewardedVideoReady(Const::RewardedVideoID());
}

void MediationADHandler::ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb) {
    InterstitialCB = std::move(cb);
    InterstitialEvtName = evtName;
    if (IsInterstitialReady()) {
        network_->ShowInterstitial(std::string(Const::InterstitialID));
        return;
    }
    ShowInterstitialADCB(false);
}

bool MediationADHandler::IsInterstitialReady() const {
    // The tests run left to right: an empty id counts as not ready and is never passed to the
    // network.
    return network_ && isInit && !Const::InterstitialID.empty() &&
           network_->IsInterstitialReady(std::string(Const::InterstitialID));
}

void MediationADHandler::LoadBanner() {
    if (network_ && !Const::BannerID.empty()) network_->LoadBanner(std::string(Const::BannerID));
}

void MediationADHandler::ShowBanner() {
    if (network_ && !Const::BannerID.empty()) network_->ShowBanner(std::string(Const::BannerID));
}

void MediationADHandler::HideBanner() {
    if (network_ && !Const::BannerID.empty()) network_->HideBanner(std::string(Const::BannerID));
}

void MediationADHandler::onRewardAdLoad(const std::string& placementId) {
    engine::LogInfo("onRewardAdLoad {}", placementId);
    // A finished load and a failed one raise the same event without a result, so listeners have to
    // ask IsRewardADReady for the new state.
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
}

void MediationADHandler::onRewardAdLoadFail(const std::string& placementId, const std::string& message) {
    engine::LogInfo("onRewardAdLoadFail {}: {}", placementId, message);
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
}

void MediationADHandler::onRewardAdClick(const std::string& placementId) {
    engine::LogInfo("onRewardAdClick {}", placementId);
}

// Reward and close both end in ShowADCB, with true and false. The queue keeps the order of
// posting, so a reward reported before the close is also handled before it.
void MediationADHandler::onRewardAdReward(const std::string& placementId) {
    engine::LogInfo("onRewardAdReward {}", placementId);
    ShowADCB(true);
}

void MediationADHandler::onRewardAdVideoClosedEvent(const std::string& placementId) {
    engine::LogInfo("onRewardAdVideoClosedEvent {}", placementId);
    ShowADCB(false);
}

void MediationADHandler::Update() {
    // Unscaled time is needed because SDKManager sets the time scale to 0 while an advert is open;
    // scaled time would stop the network's countdown. Ticking before Drain lets reports raised by
    // this tick be handled in the same Update.
    if (network_) network_->Update(GetTime().UnscaledDeltaTime());
    calls_->Drain();
}

void MediationADHandler::OnDestroy() {
    // The network goes first so that nothing reports into a handler being torn down.
    network_.reset();
    BaseADHandler::OnDestroy();
}

} // namespace seatwise
