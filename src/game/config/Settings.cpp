/*
 * Builds one merged JSON object from the shipped defaults and an optional override file, then
 * answers typed lookups by dotted key. Load gathers both sides, dropping a side that cannot be
 * used, and FromJson merges what is left. The getters go through Typed, which uses Find to walk
 * the object and checks the type of the value found. The merged object is const behind a shared
 * pointer, so copies of a Settings share it.
 */
#include "game/config/Settings.h"

#include "engine/platform/Log.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace seatwise {
namespace {

using nlohmann::json;

// Static, so the returned reference stays valid after the call; Load passes it on when there are
// no defaults.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// The value at a dotted key, or nullptr.
const json* Find(const json& root, std::string_view key) {
    const json* node = &root;
    // Takes one name off the key per pass. For "ads.AppId" the first pass enters "ads" and leaves
    // "AppId"; the second finds no dot, takes the whole rest and empties the key, which ends the
    // loop. An empty key gives the root itself.
    while (!key.empty()) {
        const std::size_t dot = key.find('.');
        const std::string part(key.substr(0, dot));
        // A key that goes on below a text, number or list counts as missing, so list entries
        // cannot be reached by index.
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    }
    return node;
}

// A settings file larger than this is not one the game wrote or a publisher edited.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

// Whole file through SDL_RWops (the same path works for files inside an APK); nullopt with `error`
// when it is not a regular file (a pipe would block start-up until someone writes to it), is larger
// than kMaxFileBytes or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    // When the size cannot be told, `ec` is set and this test lets the file through; the read loop
    // below applies the limit again.
    if (const std::uintmax_t size = std::filesystem::file_size(path, ec); !ec && size > kMaxFileBytes) {
        error = fmt::format("it is {} bytes, more than a settings file holds ({})", size, kMaxFileBytes);
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    std::size_t got;
    // The size is tested before each append, so the text can pass the limit by at most one buffer
    // of 4096 bytes, enough for the check after the loop to notice it.
    while ((got = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0 && text.size() <= kMaxFileBytes)
        text.append(buffer, got);
    SDL_RWclose(rw);
    if (text.size() > kMaxFileBytes) {
        error = fmt::format("it is more than a settings file holds ({} bytes)", kMaxFileBytes);
        return std::nullopt;
    }
    return text;
}

} // namespace

// Starts with an empty object instead of a null pointer, because the getters dereference values_
// without a test.
Settings::Settings() : values_(std::make_shared<const json>(json::object())) {}

Settings Settings::FromJson(const json& defaults, const json* overrides) {
    json merged = defaults.is_object() ? defaults : json::object();
    // Defaults of {"ads": {"AppId": "a", "AppKey": "b"}} with an override of {"ads": {"AppId":
    // "c"}} keep "b" and change "a" to "c". A null in the overrides removes the key, and a list
    // replaces the whole default list. A patch that is not an object would replace everything,
    // hence the test.
    if (overrides && overrides->is_object()) merged.merge_patch(*overrides);
    Settings settings;
    settings.values_ = std::make_shared<const json>(std::move(merged));
    return settings;
}

Settings Settings::Load(const std::filesystem::path& configDir) {
    auto defaults = engine::Resources::LoadJson(DefaultsResource); // logs when missing or malformed
    if (defaults && !defaults->is_object()) {
        engine::LogError("settings: \"{}\" is not a JSON object; ignored", DefaultsResource);
        defaults = nullptr;
    }

    std::optional<json> overrides;
    const std::filesystem::path file = configDir / FileName;
    std::error_code ec;
    // No file is the normal case and is not logged. The error_code form keeps a file system error
    // from throwing here.
    if (std::filesystem::exists(file, ec)) {
        std::string error;
        if (auto text = ReadFile(file, error)) {
            try {
                // If parsing throws, `overrides` stays empty, so the object test below is skipped
                // and only one warning is logged.
                overrides = engine::JsonText::Parse(*text);
            } catch (const json::exception& e) {
                engine::LogWarning("settings: {} is not valid JSON ({}); using the defaults", file.string(),
                                   e.what());
            }
        } else {
            engine::LogWarning("settings: cannot read {} ({}); using the defaults", file.string(), error);
        }
        if (overrides && !overrides->is_object()) {
            engine::LogWarning("settings: {} is not a JSON object; using the defaults", file.string());
            overrides.reset();
        }
    }
    return FromJson(defaults ? *defaults : EmptyObject(), overrides ? &*overrides : nullptr);
}

bool Settings::Has(std::string_view key) const {
    return Find(*values_, key) != nullptr;
}

// `is` is one of the json type tests, such as is_string. A null left in the defaults fails these
// tests, so it gives a warning and the fallback although Has reports the key.
const json* Settings::Typed(std::string_view key, bool (json::*is)() const noexcept,
                            std::string_view wanted) const {
    const json* value = Find(*values_, key);
    if (value && !(value->*is)()) {
        engine::LogWarning("settings: \"{}\" should be {}; using the default", key, wanted);
        return nullptr;
    }
    return value;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const json* value = Typed(key, &json::is_string, "a text");
    return value ? value->get<std::string>() : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const json* value = Typed(key, &json::is_boolean, "true or false");
    return value ? value->get<bool>() : fallback;
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t fallback) const {
    // Also true for unsigned values, but not for a number written with a fraction: 3.0 gives the
    // fallback.
    const json* value = Typed(key, &json::is_number_integer, "a whole number");
    if (!value) return fallback;
    // The parser stores non-negative whole numbers as unsigned, so 9223372036854775808, one above
    // INT64_MAX, would not fit the signed result.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        engine::LogWarning("settings: \"{}\" is too large; using the default", key);
        return fallback;
    }
    return value->get<std::int64_t>();
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    // Accepts whole numbers too, so 3 is read as 3.0.
    const json* value = Typed(key, &json::is_number, "a number");
    return value ? value->get<double>() : fallback;
}

bool Settings::IsDebug() const {
    // Has is asked first because GetBool gives the same fallback for a missing key and for a wrong
    // type, and the two need opposite answers here.
    return Has(IsDebugKey) ? GetBool(IsDebugKey, false) : true;
}

const json& Settings::Values() const {
    return *values_;
}

} // namespace seatwise
