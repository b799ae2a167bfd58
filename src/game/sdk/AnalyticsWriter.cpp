/*
 * Turns each event into a line of JSON and appends it, opening the file anew for every write so
 * that no handle stays open between events.
 */
#include "game/sdk/AnalyticsWriter.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace seatwise {

void AnalyticsWriter::SetDataDir(std::filesystem::path dir) {
    dataDir_ = std::move(dir);
    // Allows the warning again, so events dropped after a later empty path are logged once more.
    warnedNoDir_ = false;
}

const std::filesystem::path& AnalyticsWriter::DataDir() {
    return dataDir_;
}

void AnalyticsWriter::Write(const std::string& name, const std::map<std::string, std::string>& parameters) {
    if (dataDir_.empty()) {
        if (!warnedNoDir_)
            engine::LogWarning("analytics: no data folder set; \"{}\" and later events are dropped", name);
        warnedNoDir_ = true;
        return;
    }
    // Line breaks inside texts are escaped by the JSON writer, so an event cannot spread over two
    // lines.
    const nlohmann::json line = {{"event", name}, {"parameters", parameters}};
    const std::filesystem::path file = dataDir_ / kFileName;
    std::ofstream out(file, std::ios::app);
    // Append mode creates a missing file but not a missing folder.
    if (!out) {
        engine::LogWarning("analytics: cannot append to {}", file.string());
        return;
    }
    // Texts that are not valid UTF-8 are written with replacement characters rather than dropped.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) engine::LogWarning("analytics: writing to {} failed", file.string());
}

} // namespace seatwise
