#pragma once
// The facade to outside services. Here: start-up readiness (Init, IsReadey)
// and the analytics hook SendEvent, which appends one JSON line per event to
// "analytics.jsonl" in the data folder (no analytics service is connected).
//
// Rewarded adverts: ShowRewardAD is every advert of the game. An advert ticket,
// while the player holds one, is spent instead and pays at once. Otherwise the
// waiting panel opens (not in debug runs), the advert handler ADInst shows the
// advert with the game paused (time scale 0), and the callback gets the result
// 0.2 s of real time after the advert ends. One request at a time: a request
// while another is open is refused (false) so that no callback is lost.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include "game/sdk/Haptics.h"
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace seatwise {

class BaseADHandler;
class Settings;

class SDKManager : public engine::Cloneable<SDKManager> {
public:
    static constexpr const char* kTypeName = "SDKManager";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr float kResultDelay = 0.2f; // real seconds between an advert's end and its callback
    SDKManager() = default;
    SDKManager(const SDKManager& other) : engine::Cloneable<SDKManager>(other) {}

    static SDKManager* Inst() { return engine::ServiceSlot<SDKManager>::Get(); }
    // Where SendEvent writes; events are dropped (with one log line) until it is set.
    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& DataDir();
    // Takes the local advert network's options ("ads.local.*") from the settings; start-up calls
    // this once, before the facade is created.
    static void UseSettings(const Settings& settings);

    // Starts the advert handler and is ready at once, whatever the advert network later reports.
    void Init();
    bool IsReadey = false;

    // The advert handler (added to this object when it is created).
    BaseADHandler* ADInst() const;
    bool IsRewardADReady() const;
    // One rewarded advert for placement `evtName`; `value` gets true when the reward was earned.
    void ShowRewardAD(const std::string& evtName, std::function<void(bool)> value);

    // One analytics event with text parameters.
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
    // The same with numbers or flags, written as texts (numbers in decimal).
    template <typename V, typename = std::enable_if_t<!std::is_same_v<V, std::string>>>
    void SendEvent(const std::string& name, const std::map<std::string, V>& parameters) {
        std::map<std::string, std::string> texts;
        for (const auto& [key, value] : parameters)
            texts.emplace(key, EventText(value));
        SendEvent(name, texts);
    }

    // Shares `info`. On the desktop the text goes to the clipboard and a tip says so; `cb` learns
    // whether it got there (false, with a tip and a log line, when the machine has no clipboard).
    void Share(const std::string& info, std::function<void(bool)> cb);
    // What the tip says after a share.
    static constexpr const char* kSharedTip = "分享文字已复制，快去发给好友吧";
    static constexpr const char* kShareFailedTip = "暂时无法分享";
    // One haptic tap on the device when the player has vibration on (the setting lives in the player
    // record). Static, so a level runs its taps whether or not the facade object exists.
    static void TriggerTaptic(TapticType type);
    // The vibration device (a desktop one with no motor by default); a phone build sets its own.
    static void SetHaptics(std::unique_ptr<Haptics> haptics);
    // No interstitials are configured: these do nothing.
    void TryShowInterstitialAD() {}
    bool IsInterstitialADReady() const;
    void ShowInterstitialAD(const std::string& evtName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Completion(const std::string& evtName, std::function<void(bool)> value, bool t);
    template <typename V> static std::string EventText(const V& value) {
        if constexpr (std::is_same_v<V, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_integral_v<V>)
            return std::to_string(value);
        else if constexpr (std::is_floating_point_v<V>)
            return NumberText(static_cast<double>(value));
        else
            return std::string(value);
    }
    static std::string NumberText(double value);

    static Haptics& Device();

    engine::Ref<BaseADHandler> adInst_;
    static inline std::unique_ptr<Haptics> haptics_;
};

} // namespace seatwise
