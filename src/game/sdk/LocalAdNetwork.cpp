/*
 * Plays house adverts in place of an outside network, timed by Update. The Update after Initialise
 * reports the outcome; after success each placement's slot goes from Loading to Ready to Showing
 * and back to Loading, its one timer serving as load delay, retry delay and time left.
 * ShowRewardedVideo opens the HouseAdvert and Pay reports the reward when its time runs out.
 * CloseAdvert ends the show, whether called by the close button, by AutoClose or because the view
 * has vanished.
 */
#include "game/sdk/LocalAdNetwork.h"

#include "engine/platform/Log.h"
#include "game/config/Settings.h"
#include "game/sdk/HouseAdvert.h"

#include <cmath>

namespace seatwise {
namespace {

// An unusable value is replaced by the fallback, with a warning. 0 is allowed and makes the wait
// end on the slot's next update.
double Seconds(const Settings& settings, std::string_view key, double fallback) {
    const double value = settings.GetDouble(key, fallback);
    if (!std::isfinite(value) || value < 0.0) {
        engine::LogWarning("settings: \"{}\" should be a number of seconds of 0 or more; using {}", key,
                           fallback);
        return fallback;
    }
    return value;
}

} // namespace

LocalAdNetwork::Options LocalAdNetwork::Options::FromSettings(const Settings& settings) {
    Options o;
    const double fill = settings.GetDouble("ads.local.FillRate", o.FillRate);
    // A rate outside the range keeps the default rather than being clamped: 1.5 does not become 1.
    if (std::isfinite(fill) && fill >= 0.0 && fill <= 1.0) {
        o.FillRate = fill;
    } else {
        engine::LogWarning("settings: \"ads.local.FillRate\" should be between 0 and 1; using {}",
                           o.FillRate);
    }
    o.LoadDelay = Seconds(settings, "ads.local.LoadDelay", o.LoadDelay);
    o.RetryDelay = Seconds(settings, "ads.local.RetryDelay", o.RetryDelay);
    o.Length = Seconds(settings, "ads.local.Length", o.Length);
    o.AutoClose = settings.GetBool("ads.local.AutoClose", o.AutoClose);
    return o;
}

// self_ holds a pointer to this network; the button callbacks keep weak copies of it, so they can
// tell when the network is gone.
LocalAdNetwork::LocalAdNetwork(Options options, std::uint64_t seed)
    : options_(options), random_(seed), self_(std::make_shared<LocalAdNetwork*>(this)) {}

LocalAdNetwork::~LocalAdNetwork() {
    *self_ = nullptr;
    // The view is a scene object that would outlast the network. Remove also drops its callbacks,
    // and no close is reported.
    if (HouseAdvert* view = view_.Get()) view->Remove();
}

HouseAdvert* LocalAdNetwork::ShownAdvert() const {
    return view_.Get();
}

void LocalAdNetwork::Log(std::string_view what, const std::string& id) const {
    if (debugLog_) engine::LogDebug("house adverts: {} ({})", what, id);
}

void LocalAdNetwork::Initialise(const std::string& appId, const std::string& appKey,
                                std::shared_ptr<InitListener> listener) {
    initListener_ = std::move(listener);
    // The answer comes on the next Update, as a network's would, never inside this call.
    init_ = InitState::Pending;
    // Forgets the error of an earlier attempt; the new one is held until FinishInit reports it.
    initError_.clear();
    if (appId.empty() || appKey.empty()) initError_ = "the application id or key is not set";
}

void LocalAdNetwork::FinishInit() {
    init_ = initError_.empty() ? InitState::Done : InitState::Failed;
    // Moved out before the call, so each listener is told once and may call Initialise again from
    // its report without losing the new listener.
    auto listener = std::move(initListener_);
    if (!listener) return;
    if (init_ == InitState::Done)
        listener->initSuccess();
    else
        listener->initFail(initError_);
}

void LocalAdNetwork::SetRewardedVideoListener(std::shared_ptr<RewardedVideoListener> listener) {
    listener_ = std::move(listener);
}

void LocalAdNetwork::AutoLoadRewardedVideo(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) {
        if (id.empty()) {
            engine::LogWarning("house adverts: an empty placement id cannot load");
            continue;
        }
        // A known id keeps its slot, so asking again neither discards a ready advert nor restarts
        // one that is playing.
        if (slots_.count(id)) continue;
        // Slots may be added before initialisation ends, but their timers stand still until then.
        slots_[id] = Slot{SlotState::Loading, options_.LoadDelay, false};
        Log("loading", id);
    }
}

bool LocalAdNetwork::IsRewardedVideoReady(const std::string& placementId) const {
    if (init_ != InitState::Done) return false;
    auto it = slots_.find(placementId);
    return it != slots_.end() && it->second.state == SlotState::Ready;
}

void LocalAdNetwork::ShowRewardedVideo(const std::string& placementId) {
    auto it = slots_.find(placementId);
    // An unknown id is never ready, so past this test the iterator is valid. A non-empty showing_
    // means an advert is already playing, and only one plays at a time.
    if (!IsRewardedVideoReady(placementId) || !showing_.empty()) {
        // Nothing to play: the show ends at once without reward, so nobody waits for it.
        engine::LogWarning("house adverts: no advert ready for \"{}\"; closed without reward", placementId);
        if (listener_) listener_->onRewardAdVideoClosedEvent(placementId);
        return;
    }
    // A tap may come after the network is gone. The lock fails once self_ is freed, and the inner
    // pointer is null from the destructor on, so both are tested.
    std::weak_ptr<LocalAdNetwork*> weak = self_;
    auto onClose = [weak] {
        if (auto self = weak.lock(); self && *self) (*self)->CloseAdvert();
    };
    auto onClick = [weak, placementId] {
        auto self = weak.lock();
        if (self && *self && (*self)->listener_) (*self)->listener_->onRewardAdClick(placementId);
    };
    HouseAdvert* view = HouseAdvert::Open(onClose, onClick);
    if (!view) {
        // Nothing the player could watch: no reward, and the slot loads again.
        engine::LogWarning("house adverts: the advert cannot be shown; closed without reward");
        it->second = Slot{SlotState::Loading, options_.LoadDelay, false};
        if (listener_) listener_->onRewardAdVideoClosedEvent(placementId);
        return;
    }
    view_ = engine::Ref<HouseAdvert>(view);
    // Set only once the view is open, because CloseAdvert takes an empty showing_ to mean that
    // nothing is playing.
    showing_ = placementId;
    it->second = Slot{SlotState::Showing, options_.Length, false};
    view->SetSecondsLeft(options_.Length);
    Log("showing", placementId);
}

void LocalAdNetwork::ShowInterstitial(const std::string& placementId) {
    engine::LogWarning("house adverts: no interstitial adverts (\"{}\")", placementId);
}

void LocalAdNetwork::LoadBanner(const std::string& placementId) {
    engine::LogWarning("house adverts: no banner adverts (\"{}\")", placementId);
}

void LocalAdNetwork::Update(double realSeconds) {
    // An unusable time step counts as 0, so no timer grows or turns into NaN, while a pending
    // initialisation still finishes.
    if (!std::isfinite(realSeconds) || realSeconds < 0.0) realSeconds = 0.0;
    if (init_ == InitState::Pending) {
        FinishInit();
        return; // loading starts with the next frame's time
    }
    if (init_ != InitState::Done) return;
    for (auto& [id, slot] : slots_)
        UpdateSlot(id, slot, realSeconds);
}

// Moves one slot on by a frame. Each timer counts down and acts at 0 or below: with a LoadDelay of
// 1 and frames of 0.4 seconds it reads 0.6, 0.2 and -0.2, so the load ends on the third frame.
void LocalAdNetwork::UpdateSlot(const std::string& id, Slot& slot, double realSeconds) {
    switch (slot.state) {
    case SlotState::Ready:
        return;
    case SlotState::Loading:
        slot.timer -= realSeconds;
        if (slot.timer <= 0.0) EndLoad(id, slot);
        return;
    case SlotState::Showing:
        if (!view_.Get()) {
            // The advert went away without its close button (torn down with the interface).
            CloseAdvert();
            return;
        }
        // After the reward the slot just waits to be closed. The check for a lost view stands
        // before this, so an advert torn down after paying is still closed and its slot reloads.
        if (slot.rewarded) return;
        slot.timer -= realSeconds;
        if (HouseAdvert* view = view_.Get()) view->SetSecondsLeft(slot.timer);
        if (slot.timer <= 0.0) Pay(id, slot);
        return;
    }
}

void LocalAdNetwork::EndLoad(const std::string& id, Slot& slot) {
    // A fill rate of 1 always fills and 0 never does; nothing is drawn for them.
    const bool filled =
        options_.FillRate >= 1.0 || (options_.FillRate > 0.0 && random_.Value() < options_.FillRate);
    if (filled) {
        // The state changes before the report, so a listener that asks at once finds the placement
        // ready.
        slot = Slot{SlotState::Ready, 0.0, false};
        Log("loaded", id);
        if (listener_) listener_->onRewardAdLoad(id);
        return;
    }
    // The state stays Loading, so the next countdown leads back here and tries again.
    slot.timer = options_.RetryDelay;
    Log("no fill", id);
    if (listener_) listener_->onRewardAdLoadFail(id, "no fill");
}

// Reports the reward before any close that AutoClose causes. A player who closes early never gets
// here, so the listener sees a close with no reward before it. If the listener closes the advert
// itself, the CloseAdvert below does nothing.
void LocalAdNetwork::Pay(const std::string& id, Slot& slot) {
    slot.rewarded = true;
    if (HouseAdvert* view = view_.Get()) view->ShowRewarded();
    Log("reward", id);
    if (listener_) listener_->onRewardAdReward(id);
    if (options_.AutoClose) CloseAdvert();
}

void LocalAdNetwork::CloseAdvert() {
    if (showing_.empty()) return;
    // Emptied first, so a second call for the same show returns above and the close is reported
    // once. The copy keeps the id for the steps below.
    const std::string id = std::exchange(showing_, std::string{});
    if (HouseAdvert* view = view_.Get()) view->Remove();
    view_.Reset();
    if (auto it = slots_.find(id); it != slots_.end())
        it->second = Slot{SlotState::Loading, options_.LoadDelay, false};
    Log("closed", id);
    // Comes last, when the view is released and the slot is loading again, so the listener may
    // start another placement from here.
    if (listener_) listener_->onRewardAdVideoClosedEvent(id);
}

} // namespace seatwise
