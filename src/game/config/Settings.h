#pragma once
// Publisher and run settings (advert account values, privacy address, advert
// simulation, …): never in code. Defaults come from the asset "Config/Settings"
// (a JSON object); the player's or publisher's `<config dir>/settings.json`
// overrides them key by key (JSON merge patch, so nested objects merge).
//
// Keys are dotted paths into the merged object: "ads.AppId" is
// {"ads": {"AppId": …}}. A missing key or a value of the wrong type gives the
// caller's fallback; a wrong type also logs a warning naming the key.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace seatwise {

class Settings {
public:
    static constexpr std::string_view DefaultsResource = "Config/Settings";
    static constexpr std::string_view FileName = "settings.json";
    // The developer switch DataContral::IsDebug (see IsDebug); the shipped defaults turn it off.
    static constexpr std::string_view IsDebugKey = "debug.IsDebug";

    // No values: every getter gives its fallback.
    Settings();

    // Defaults from DefaultsResource merged with `configDir`/settings.json when
    // that file exists. A missing, malformed or non-object file on either side is
    // logged and left out; the result is always usable.
    static Settings Load(const std::filesystem::path& configDir);
    // The same merge over values already parsed (`overrides` may be null).
    static Settings FromJson(const nlohmann::json& defaults, const nlohmann::json* overrides);

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const;
    double GetDouble(std::string_view key, double fallback) const;

    // The developer switch at IsDebugKey: on when the key is missing (the development default),
    // off when it holds anything but true or false (logged), so a broken value never shows the
    // developer tools to players.
    bool IsDebug() const;

    // The merged object, for diagnostics.
    const nlohmann::json& Values() const;

private:
    // The value at `key` when it passes `is`; nullptr when missing or (with a
    // warning) of another type.
    const nlohmann::json* Typed(std::string_view key, bool (nlohmann::json::*is)() const noexcept,
                                std::string_view wanted) const;

    std::shared_ptr<const nlohmann::json> values_;
};

} // namespace seatwise
