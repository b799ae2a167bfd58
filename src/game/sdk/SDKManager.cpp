#include "game/sdk/SDKManager.h"
#include "engine/platform/Log.h"
#include <nlohmann/json.hpp>
#include <fstream>

namespace seatwise {

void SDKManager::SetDataDir(std::filesystem::path dir) {
    dataDir_ = std::move(dir);
    warnedNoDir_ = false;
}

const std::filesystem::path& SDKManager::DataDir() {
    return dataDir_;
}

void SDKManager::Awake() {
    inst_ = engine::Ref<SDKManager>(this);
    IsReadey = false;
}

void SDKManager::OnDestroy() {
    if (inst_.Get() == this || inst_.IsNull()) inst_.Reset();
}

void SDKManager::Init() {
    IsReadey = true;
}

void SDKManager::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    if (dataDir_.empty()) {
        if (!warnedNoDir_) engine::LogWarning("analytics: no data folder set; \"{}\" and later events are dropped", name);
        warnedNoDir_ = true;
        return;
    }
    nlohmann::json line = {{"event", name}, {"parameters", parameters}};
    const std::filesystem::path file = dataDir_ / kAnalyticsFile;
    std::ofstream out(file, std::ios::app);
    if (!out) {
        engine::LogWarning("analytics: cannot append to {}", file.string());
        return;
    }
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

} // namespace seatwise
