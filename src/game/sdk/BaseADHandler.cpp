/*
 * Runs adverts without any network and holds the shared end of a rewarded advert. A rewarded show
 * stores its callback, sets the time scale to 0 and, in this base version, reports success within
 * the same call. ShowADCB then closes the waiting panel, restores the configured time scale,
 * raises the state event and hands over the result. Interstitials have a callback slot of their
 * own and touch neither time nor panels.
 */
#include "game/sdk/BaseADHandler.h"

#include "engine/core/App.h"
#include "engine/platform/Log.h"
#include "game/model/DataContral.h"
#include "game/screens/ad/ADPanel.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
void BaseADHandler::SetTimeScale(double scale) {
    if (engine::App* app = engine::App::Current()) app->GetTime().SetTimeScale(scale);
}

void BaseADHandler::Awake() {
    engine::ServiceSlot<BaseADHandler>::Claim(this);
}

void BaseADHandler::OnDestroy() {
    engine::ServiceSlot<BaseADHandler>::Release(this);
}

void BaseADHandler::Init() {
    InitializeAds();
    LoadAD();
}

void BaseADHandler::LoadAD() {
    engine::LogInfo("AD Ready!!!");
    isInit = true;
}

void BaseADHandler::BeginVideo(const std::string& evtName, std::function<void(bool)> cb) {
    // Overwrites a callback that is still pending without calling it; SDKManager::ShowRewardAD
    // tests VideoCB first for that reason.
    VideoCB = std::move(cb);
    RewardEvtName = evtName;
    SetTimeScale(0.0);
}

void BaseADHandler::ShowVideo(const std::string& evtName, std::function<void(bool)> cb) {
    BeginVideo(evtName, std::move(cb));
    ShowADCB(true);
}

void BaseADHandler::ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb) {
    InterstitialCB = std::move(cb);
    InterstitialEvtName = evtName;
    ShowInterstitialADCB(true);
}

int BaseADHandler::ConnectionState() const {
    const bool reachable = IsServiceReachable();
    engine::LogInfo("advert service {}", reachable ? "reachable" : "not reachable");
    return reachable ? 1 : 0;
}

void BaseADHandler::ShowADCB(bool isReward) {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<ADPanel>(true);
    // Must come before the callback, or the pause of an advert started from it would be undone
    // here.
    SetTimeScale(DataContral::Options().TimeScale);
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
    // Taken out first: the callback may start the next advert.
    if (auto cb = std::exchange(VideoCB, nullptr)) cb(isReward);
}

void BaseADHandler::ShowInterstitialADCB(bool isReward) {
    if (auto cb = std::exchange(InterstitialCB, nullptr)) cb(isReward);
}

} // namespace seatwise
