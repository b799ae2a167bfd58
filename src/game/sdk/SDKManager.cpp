/*
 * Gives the game one entry point for adverts, analytics lines, sharing and haptics, and passes
 * each on to the component or writer behind it. A rewarded request is paid with a ticket, refused,
 * or handed to the advert handler, whose result returns through Completion. Awake adds the handler
 * and Init starts it. UseSettings only stores options for the local network, so it has to run
 * before Init to have an effect on it.
 */
#include "game/sdk/SDKManager.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "game/config/Settings.h"
#include "game/model/CurrencyType.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/model/WorldModel.h"
#include "game/screens/ad/ADPanel.h"
#include "game/sdk/AnalyticsWriter.h"
#include "game/sdk/BaseADHandler.h"
#include "game/sdk/DesktopHaptics.h"
#include "game/sdk/LocalAdNetwork.h"
#include "game/sdk/MediationADHandler.h"
#include "game/sdk/TapticType.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/TipPanel.h"
#include "game/ui/UIRoot.h"
#include "game/util/ToolManager.h"

#include <fmt/format.h>

namespace seatwise {
namespace {

void CloseWaitingPanel() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<ADPanel>(true);
}

} // namespace

void SDKManager::SetDataDir(std::filesystem::path dir) {
    AnalyticsWriter::SetDataDir(std::move(dir));
}

const std::filesystem::path& SDKManager::DataDir() {
    return AnalyticsWriter::DataDir();
}

void SDKManager::UseSettings(const Settings& settings) {
    MediationADHandler::UseLocalOptions(LocalAdNetwork::Options::FromSettings(settings));
}

void SDKManager::Awake() {
    engine::ServiceSlot<SDKManager>::Claim(this);
    IsReadey = false;
    // Added here but not started until Init, which leaves time to hand the handler another network
    // through UseNetwork.
    adInst_ = engine::Ref<BaseADHandler>(GetGameObject()->AddComponent<MediationADHandler>());
}

void SDKManager::OnDestroy() {
    engine::ServiceSlot<SDKManager>::Release(this);
}

void SDKManager::Init() {
    if (BaseADHandler* ad = adInst_.Get())
        ad->Init();
    else
        engine::LogError("SDKManager: no advert handler; adverts are unavailable");
    // Set even when there is no handler: it tells that Init has run, not that an advert can be
    // shown.
    IsReadey = true;
}

BaseADHandler* SDKManager::ADInst() const {
    return adInst_.Get();
}

bool SDKManager::IsRewardADReady() const {
    BaseADHandler* ad = adInst_.Get();
    return ad && ad->IsRewardADReady();
}

// Tries a ticket first, then the handler. When a ticket pays, another advert is open or none is
// ready, value runs before this returns; when an advert is shown, the result is left to the
// callback given to the handler.
void SDKManager::ShowRewardAD(const std::string& evtName, std::function<void(bool)> value) {
    if (!value) {
        engine::LogError("rewarded advert \"{}\" requested without a result callback; nothing done", evtName);
        return;
    }
    WorldModel* world = DataContral::CurrentWorld();
    // A ticket pays without a waiting panel, a pause or an analytics line. OnFinishRewardVideo is
    // raised before value here, while Completion raises it after.
    if (world && world->GetCurrency(CurrencyType::ADTicket) > 0) {
        world->SetCurrency(CurrencyType::ADTicket, -1);
        EvtDispatcher::Trigger(Events::OnFinishRewardVideo);
        value(true);
        return;
    }
    BaseADHandler* ad = adInst_.Get();
    // ShowADCB empties VideoCB before it calls back, so a request made from inside a result
    // callback is not refused here.
    if (ad && ad->VideoCB) {
        // A second request would replace the first one's callback and lose its result.
        engine::LogWarning("rewarded advert \"{}\": another advert is still open; refused", evtName);
        value(false);
        return;
    }
    if (!DataContral::Options().IsDebug) {
        if (UIRoot* ui = UIRoot::Inst()) ui->Add<ADPanel>();
    }
    SendEvent("adclick", {{"placement", evtName}});
    if (ad && ad->IsRewardADReady()) {
        BaseADHandler::SetTimeScale(0.0);
        engine::Ref<SDKManager> self(this);
        ad->ShowVideo(evtName, [self, evtName, value](bool t) {
            if (SDKManager* sdk = self.Get())
                sdk->Completion(evtName, value, t);
            else
                value(t); // the facade went away: the result still reaches the caller
        });
        return;
    }
    // The time scale has not been changed on this path, so only the panel has to be taken back.
    CloseWaitingPanel();
    value(false);
    SendEvent("adfailure", {{"placement", evtName}, {"result", "NotReady"}});
}

// Works in two steps: the panel and the time scale are put right at once, while the result waits
// for kResultDelay. After that value runs first, followed by the analytics line and, for a reward
// only, OnFinishRewardVideo.
void SDKManager::Completion(const std::string& evtName, std::function<void(bool)> value, bool t) {
    CloseWaitingPanel();
    BaseADHandler::SetTimeScale(DataContral::Options().TimeScale);
    engine::Ref<SDKManager> self(this);
    ToolManager::DoActionRealtime(kResultDelay, [self, evtName, value, t] {
        if (value) value(t);
        if (t) {
            AnalyticsWriter::Write("adsuccess", {{"placement", evtName}});
            EvtDispatcher::Trigger(Events::OnFinishRewardVideo);
            return;
        }
        // The manager may be gone once the delay is over; the event is still written, just without
        // the handler's failure text.
        SDKManager* sdk = self.Get();
        BaseADHandler* ad = sdk ? sdk->ADInst() : nullptr;
        AnalyticsWriter::Write("adfailure",
                               {{"placement", evtName}, {"result", ad ? ad->FailureResult : ""}});
    });
}

void SDKManager::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    AnalyticsWriter::Write(name, parameters);
}

// Gives the shortest decimal text that reads back as the same double, so 0.1 becomes "0.1" with no
// trailing digits.
std::string SDKManager::NumberText(double value) {
    return fmt::format("{}", value);
}

// Sharing means copying info to the clipboard. The tip and cb both report whether the copy worked;
// without an interface only the tip is left out.
void SDKManager::Share(const std::string& info, std::function<void(bool)> cb) {
    std::string error;
    const bool shared = engine::Clipboard::SetText(info, error);
    if (!shared) engine::LogWarning("share: {}", error);
    if (UIRoot* ui = UIRoot::Inst()) {
        if (TipPanel* tip = ui->Add<TipPanel>()) tip->Show(shared ? kSharedTip : kShareFailedTip);
    }
    if (cb) cb(shared);
}

// Does nothing until player data exists and its HasVibrations is on, so the device is not even
// created before then.
void SDKManager::TriggerTaptic(TapticType type) {
    if (DataContral::playerData() && DataContral::playerData()->HasVibrations) Device().Tap(type);
}

void SDKManager::SetHaptics(std::unique_ptr<Haptics> haptics) {
    haptics_ = std::move(haptics);
}

// Falls back to DesktopHaptics on first use if none was set. Passing null to SetHaptics therefore
// brings the desktop one back at the next tap.
Haptics& SDKManager::Device() {
    if (!haptics_) haptics_ = std::make_unique<DesktopHaptics>();
    return *haptics_;
}

bool SDKManager::IsInterstitialADReady() const {
    BaseADHandler* ad = adInst_.Get();
    return ad && ad->IsInterstitialReady();
}

// Unlike ShowRewardAD, this gives the caller no result, and without a handler it does nothing.
void SDKManager::ShowInterstitialAD(const std::string& evtName) {
    BaseADHandler* ad = adInst_.Get();
    if (!ad) return;
    ad->ShowInterstitial(evtName, [](bool) { ToolManager::DoActionRealtime(kResultDelay, [] {}); });
}

} // namespace seatwise
