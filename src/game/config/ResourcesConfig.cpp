/*
 * Turns the JSON asset into a ResourcesConfig, checking every field before the object is handed
 * out. Load fetches the JSON and passes it to FromJson, which fills a local config through
 * ReadIconList and ReadName and gives up at the first bad field. List lengths are not checked
 * there, so the icon getters check the index at each lookup through Pick.
 */
#include "game/config/ResourcesConfig.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace seatwise {
namespace {

using nlohmann::json;

// Appends the paths in JSON order, because an entry's position is the index used later by Pick.
// After a failure `out` can still hold the entries before the bad one; FromJson then drops the
// whole config.
bool ReadIconList(const json& value, const char* key, std::vector<std::string>& out, std::string& error) {
    auto it = value.find(key);
    if (it == value.end() || !it->is_array()) {
        error = fmt::format("\"{}\" must be a list of resource paths", key);
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        if (!entry.is_string()) {
            error = fmt::format("\"{}\"[{}] must be a resource path text", key, i);
            return false;
        }
        std::string path = entry.get<std::string>();
        // CheckPath answers with the reason for refusal, and an empty text means the path is
        // accepted.
        if (std::string why = engine::Resources::CheckPath(path); !why.empty()) {
            error = fmt::format("\"{}\"[{}]: {}", key, i, why);
            return false;
        }
        out.push_back(std::move(path));
    }
    return true;
}

bool ReadName(const json& value, const char* key, std::string& out, std::string& error) {
    auto it = value.find(key);
    if (it == value.end() || !it->is_string()) {
        error = fmt::format("\"{}\" must be a material name text", key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// The negative test must come before the cast, since -1 as std::size_t would be a huge number.
// With three icons, 0 to 2 give a path, while -1 and 3 are logged and give an empty text.
std::string Pick(const std::vector<std::string>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::LogError("ResourcesConfig: no {} icon at index {} (the list has {})", what, index,
                         list.size());
        return {};
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace

std::optional<ResourcesConfig> ResourcesConfig::FromJson(const json& value, std::string& error) {
    if (!value.is_object()) {
        error = "ResourcesConfig must be a JSON object";
        return std::nullopt;
    }
    ResourcesConfig config;
    // The chain stops at the first reader that fails, so `error` describes that field alone and
    // gets its prefix below.
    if (!ReadIconList(value, "CurrencyIcons", config.currencyIcons_, error) ||
        !ReadIconList(value, "SkinGradeIcons", config.skinGradeIcons_, error) ||
        !ReadName(value, "GrayUIMat", config.grayUIMat_, error) ||
        !ReadName(value, "LightMat", config.lightMat_, error)) {
        error = fmt::format("ResourcesConfig: {}", error);
        return std::nullopt;
    }
    return config;
}

std::optional<ResourcesConfig> ResourcesConfig::Load(std::string& error) {
    auto value = engine::Resources::LoadJson(ResourcePath);
    if (!value) {
        error = fmt::format("\"{}\" is missing or not valid JSON", ResourcePath);
        return std::nullopt;
    }
    return FromJson(*value, error);
}

std::string ResourcesConfig::CurrencyIcon(int currencyType) const {
    return Pick(currencyIcons_, currencyType, "currency");
}

std::string ResourcesConfig::SkinGradeIcon(int grade) const {
    return Pick(skinGradeIcons_, grade, "skin grade");
}

} // namespace seatwise
