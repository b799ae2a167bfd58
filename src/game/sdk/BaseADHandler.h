#pragma once
// Base of the advert handlers, the advert work behind SDKManager. On its own it
// needs no network: every advert is ready and rewards at once. Subclasses drive
// an advert network and report results through ShowADCB.
//
// One rewarded advert at a time: VideoCB holds the pending callback from
// ShowVideo until the first result report; later reports of the same advert
// only close the waiting panel, restore the time scale and raise the state event.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"

#include <functional>
#include <string>

namespace seatwise {

class BaseADHandler : public engine::Cloneable<BaseADHandler> {
public:
    static constexpr const char* kTypeName = "BaseADHandler";

    BaseADHandler() = default;
    BaseADHandler(const BaseADHandler& other) : engine::Cloneable<BaseADHandler>(other) {}

    // The last handler created, or null.
    static BaseADHandler* Inst() { return engine::ServiceSlot<BaseADHandler>::Get(); }
    // The running app's time scale: 0 holds the game while an advert plays.
    static void SetTimeScale(double scale);

    std::function<void(bool)> VideoCB;
    std::function<void(bool)> InterstitialCB;
    bool isInit = false;
    std::string RewardEvtName;
    std::string InterstitialEvtName;
    // Failure text of the analytics event of an advert that ended without reward; no handler
    // sets it, so it is sent as an empty text.
    std::string FailureResult;

    virtual void Init();
    virtual void InitializeAds() {}
    // Logs "AD Ready!!!" and marks the handler initialised.
    virtual void LoadAD();
    virtual void ShowDebug() {}
    virtual void ShowVideo(const std::string& evtName, std::function<void(bool)> cb);
    virtual bool IsRewardADReady() const { return true; }
    virtual void ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb);
    virtual bool IsInterstitialReady() const { return true; }
    virtual void LoadBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    bool IsInit() const { return isInit; }
    // Logs whether the advert service can be reached; 1 when it can, else 0.
    int ConnectionState() const;
    // Result report of the rewarded advert in progress.
    void ShowADCB(bool isReward);
    void ShowInterstitialADCB(bool isReward);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Stores the callback and placement and pauses the game (step 1 of every show).
    void BeginVideo(const std::string& evtName, std::function<void(bool)> cb);
    virtual bool IsServiceReachable() const { return true; }

private:
};

} // namespace seatwise
