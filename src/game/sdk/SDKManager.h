#pragma once
// The facade to outside services. Here: start-up readiness (Init, IsReadey)
// and the analytics hook SendEvent, which appends one JSON line per event to
// "analytics.jsonl" in the data folder (no analytics service is connected).
// The rewarded-advert flows are added on this same facade.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include <filesystem>
#include <map>
#include <string>

namespace seatwise {

class SDKManager : public engine::Cloneable<SDKManager> {
public:
    static constexpr const char* kTypeName = "SDKManager";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    SDKManager() = default;
    SDKManager(const SDKManager& other) : engine::Cloneable<SDKManager>(other) {}

    static SDKManager* Inst() { return inst_.Get(); }
    // Where SendEvent writes; events are dropped (with one log line) until it is set.
    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& DataDir();

    // Starts the advert handler and is ready at once, whatever the advert network later reports.
    void Init();
    bool IsReadey = false;

    // One analytics event with text parameters.
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SDKManager> inst_;
    static inline std::filesystem::path dataDir_;
    static inline bool warnedNoDir_ = false;
};

} // namespace seatwise
