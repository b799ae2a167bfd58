#pragma once
// Where analytics events go: one JSON line per event, appended to
// "analytics.jsonl" in the data folder ({"event": name, "parameters": {…}}).
// No analytics service is connected; a service would be called from here.
#include <filesystem>
#include <map>
#include <string>

namespace seatwise {

class AnalyticsWriter {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Events are dropped (with one log line) while no folder is set.
    static void SetDataDir(std::filesystem::path dir);
    static const std::filesystem::path& DataDir();

    // Appends one line; a folder that cannot be written is logged and the event dropped.
    static void Write(const std::string& name, const std::map<std::string, std::string>& parameters);

private:
    static inline std::filesystem::path dataDir_;
    static inline bool warnedNoDir_ = false;
};

} // namespace seatwise
